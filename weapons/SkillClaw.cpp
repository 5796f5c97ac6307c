/*
 * Strikes with one pooled claw once more than CurTimeInterval has passed since timeRefresh. Update
 * opens the cycle, takes the aim and spawns the claw; the same lifeTimeBullet then times both the
 * end of the cycle and the claw's return. OnLevelupAnySkill refreshes the scale that sets both
 * reach and size.
 */
#include "weapons/SkillClaw.h"

#include "battle/FindOpponentSystem.h"
#include "common/Extensions.h"
#include "common/StringConst.h"
#include "engine/core/Clock.h"
#include "engine/core/Entity.h"
#include "engine/core/World.h"
#include "engine/pool/PoolManager.h"
#include "engine/templates/Template.h"
#include "weapons/BulletStats.h"
#include "weapons/WeaponCycle.h"
#include "weapons/WeaponShots.h"

namespace swarmbreak {

void SkillClaw::Fields(engine::FieldList<SkillClaw>& f) {
  f.Include<MainWeaponSkill>()
      .Field("prefabBullet", &SkillClaw::prefabBullet)
      .Field("lifeTimeBullet", &SkillClaw::lifeTimeBullet)
      .Field("distance", &SkillClaw::distance);
}

void SkillClaw::Update() {
  if (level < 1) return;
  ShowCycle(timeRefresh);
  if (engine::Time::time() - timeRefresh <= CurTimeInterval()) return;
  WeaponCycle::Begin(timeRefresh);
  FindOpponent();
  CreateBullets();
}

void SkillClaw::FindOpponent() {
  // Without a finder the aim falls back to the left, so the strike still has a direction.
  mainDirect = findOpponentSystem ? findOpponentSystem->GetMainDirect() : engine::Vec3{-1, 0, 0};
}

void SkillClaw::CreateBullets() {
  PlaySound(SOUND_TYPE::SKILL_CLAW);
  const engine::Template* prefab = prefabBullet.get();
  // Without its strike the claw stays silent rather than guess one.
  if (!prefab) return;
  // Reach grows with size: at scale 1.2 the default 1.5 becomes 1.8 units.
  const engine::Vec3 at = transform().position() + mainDirect * (distance * bulletScaleReal);
  engine::Entity* claw =
      world().System<engine::PoolManager>().Spawn(StringConst::POOL_BULLET_NAME, *prefab, at, prefab->root().rotation);
  if (!claw) return;
  WeaponShots::PointUp(claw->transform(), mainDirect.xy());
  // Computed from the template's scale, so a size left on a reused entity is not multiplied again.
  claw->transform().SetLocalScale(prefab->root().scale * bulletScaleReal);
  Extensions::StartDelayAction(*this, lifeTimeBullet, [this] { WeaponCycle::End(timeRefresh); });
  PutBackLater(*claw, lifeTimeBullet, prefab->root().scale);
}

void SkillClaw::LevelUpChange() { SetIsEnable(true); }

void SkillClaw::OnLevelupAnySkill(engine::Component*, const EventParam&) {
  // While disabled, the claw keeps its last scale and cooldown.
  if (isDisable) return;
  bulletScaleReal = BulletStats::Scale(*this);
  SetTimeCoolDown(CurTimeInterval());
}

}  // namespace swarmbreak
