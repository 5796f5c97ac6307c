/*
 * Runs the evolved sword's cycle: Update waits until timeRefresh is due, marks the cycle as begun
 * and starts the Attack routine. Attack spawns one whirl, waits for bulletLifeTime and only then
 * ends the cycle, so the next interval counts from the end of the whirl.
 */
#include "weapons/KatanaS.h"

#include "battle/CharacterStatusHelper.h"
#include "battle/MainCharacter.h"
#include "common/StringConst.h"
#include "engine/core/Entity.h"
#include "engine/core/World.h"
#include "engine/pool/PoolManager.h"
#include "engine/templates/Template.h"
#include "weapons/WeaponCycle.h"
#include "weapons/WeaponShots.h"

namespace swarmbreak {

void KatanaS::Fields(engine::FieldList<KatanaS>& f) {
  f.Include<MainWeaponSkill>()
      .Field("prefabBullet", &KatanaS::prefabBullet)
      .Field("bulletLifeTime", &KatanaS::bulletLifeTime);
}

void KatanaS::Update() {
  if (!owner || !owner->IsAlive() || level < 1) return;
  ShowCycle(timeRefresh);
  if (!WeaponCycle::IsDue(*this, timeRefresh)) return;
  WeaponCycle::Begin(timeRefresh);
  CreateBullets();
}

void KatanaS::LevelUp() {
  entity().SetActive(true);
  // Set, not raised, so learning the sword again keeps it at level 1.
  level = 1;
  SetIsEnable(true);
}

void KatanaS::OnLevelupAnySkill(engine::Component*, const EventParam&) { RestartCoolDownBar(); }

void KatanaS::CreateBullets() { WeaponCycle::StartVolley(*this, Attack(world(), entity().ref())); }

engine::Routine KatanaS::Attack(engine::World& world, engine::EntityRef self) {
  KatanaS* skill = Find<KatanaS>(world, self);
  if (!skill) co_return;
  skill->PlaySound(SOUND_TYPE::SKILL_SWORD_S);
  if (const engine::Template* prefab = skill->prefabBullet.get()) {
    engine::Transform& at = skill->transform();
    engine::Entity* whirl =
        world.System<engine::PoolManager>().Spawn(StringConst::POOL_BULLET_NAME, *prefab, at.position(), 0, &at);
    // Scaling from the prefab's size keeps a reused whirl from growing on top of an earlier scale.
    if (whirl) WeaponShots::ScaleBySkill(whirl->transform(), prefab->root().scale, *skill);
  }
  // Seconds become milliseconds here: 0.5 waits 500.
  co_await engine::WaitRealMs(static_cast<float>(CharacterStatusHelper::Nearest(skill->bulletLifeTime * 1000)));
  // The weapon may be gone after the wait, so the old pointer must not be used again.
  skill = Find<KatanaS>(world, self);
  if (skill) WeaponCycle::End(skill->timeRefresh);
}

}  // namespace swarmbreak
