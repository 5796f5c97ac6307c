/*
 * Decides from a caller-held stamp whether a weapon may attack, and hands volleys to the weapon's
 * world to run.
 */
#include "weapons/WeaponCycle.h"

#include "battle/MainCharacter.h"
#include "battle/SkillBase.h"
#include "engine/core/Clock.h"
#include "engine/core/World.h"

namespace swarmbreak {

bool WeaponCycle::IsDue(const SkillBase& skill, float stamp) {
  if (!skill.owner || !skill.owner->IsAlive() || skill.level < 1) return false;
  // While an attack runs the stamp is +infinity, so the difference is -infinity and never exceeds
  // the interval.
  return engine::Time::time() - stamp > skill.CurTimeInterval();
}

void WeaponCycle::End(float& stamp) { stamp = engine::Time::time(); }

engine::RoutineId WeaponCycle::StartVolley(engine::Component& weapon, engine::Routine volley) {
  return weapon.world().StartRoutine(std::move(volley));
}

}  // namespace swarmbreak
