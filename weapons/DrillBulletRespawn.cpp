/*
 * Measures the drill's distance from the hero before it looks for a screen edge. Too far out, it
 * asks its skill for a new set and does nothing more; otherwise it bounces as its base does, but
 * with another nudge.
 */
#include "weapons/DrillBulletRespawn.h"

#include <cmath>

#include "battle/MainCharacter.h"
#include "common/Extensions.h"
#include "engine/core/Clock.h"
#include "engine/core/Entity.h"
#include "weapons/DrillSkill.h"
#include "weapons/ScreenBounce.h"

namespace swarmbreak {

void DrillBulletRespawn::Fields(engine::FieldList<DrillBulletRespawn>& f) {
  f.Include<DrillBullet>().Field("removeDistance", &DrillBulletRespawn::removeDistance);
}

void DrillBulletRespawn::Init(SkillBase* owner) {
  DrillBullet::Init(owner);
  // Null when the owner is another kind of skill; such a drill only bounces.
  skill = dynamic_cast<DrillSkill*>(owner);
}

void DrillBulletRespawn::Reflect() {
  if (Cooling()) return;
  if (skill && skill->owner) {
    const engine::Vec3 hero = skill->owner->transform().position();
    // The two offsets are added: 7 across and 6 up make 13, beyond the default 12, though the
    // straight distance is about 9.2.
    const engine::Vec3 here = transform().position();
    // The throw despawns this drill with the rest of its set.
    if (std::abs(hero.x - here.x) + std::abs(hero.y - here.y) > removeDistance) {
      skill->CreateBullets();
      return;
    }
  }
  const EdgeScreenType edge = Extensions::CheckTriggerEdgeScreen(transform());
  if (edge == lastEdge || edge == EdgeScreenType::NONE) return;
  direct = ScreenBounce::Reflect(direct, edge);
  Blast();
  lastTimeReflect = engine::Time::time();
  direct = ScreenBounce::NudgeRoamer(direct);
  lastEdge = edge;
  PointAlongFlight();
}

}  // namespace swarmbreak
