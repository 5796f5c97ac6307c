/*
 * Fires a volley of shots that each land on their own random point. Update asks WeaponCycle
 * whether the interval has passed, begins the cycle and calls CreateBullets, which has
 * FindOpponent draw a target into rdPos before every spawn. Speed and scale come from the last
 * level-up event, so that handler feeds the flight time and size used here.
 */
#include "weapons/SkillLaserS_2.h"

#include "battle/FindOpponentSystem.h"
#include "common/Extensions.h"
#include "engine/core/Entity.h"
#include "engine/templates/Template.h"
#include "weapons/BulletStats.h"
#include "weapons/ShotFlight.h"
#include "weapons/WeaponCycle.h"
#include "weapons/WeaponShots.h"

namespace swarmbreak {

void SkillLaserS_2::Fields(engine::FieldList<SkillLaserS_2>& f) {
  f.Include<SkillBase>()
      .Field("prefabBullet", &SkillLaserS_2::prefabBullet)
      .Field("prefabExplosion", &SkillLaserS_2::prefabExplosion)
      .Field("bulletSpeed", &SkillLaserS_2::bulletSpeed);
}

void SkillLaserS_2::OnLevelupAnySkill(engine::Component*, const EventParam&) {
  bulletSpeedReal = BulletStats::MoveSpeed(bulletSpeed, *this);
  bulletScaleReal = BulletStats::Scale(*this);
}

void SkillLaserS_2::Update() {
  if (!WeaponCycle::IsDue(*this, timeRefresh)) return;
  WeaponCycle::Begin(timeRefresh);
  CreateBullets();
}

void SkillLaserS_2::FindOpponent() {
  const engine::Vec3 here = transform().position();
  if (!findOpponentSystem) {
    rdPos = here + engine::Vec3(MinShotDistance, 0, 0);
    return;
  }
  // Draws again until the point is at least 2.25 from the skill in the plane, so this relies on
  // the screen holding such points.
  do rdPos = findOpponentSystem->GetRandomPositionInScreen();
  while (engine::Vec2::Distance(rdPos.xy(), here.xy()) < MinShotDistance);
}

void SkillLaserS_2::CreateBullets() {
  const engine::Template* prefab = prefabBullet.get();
  // Without a template the count is zero and the loop is skipped, yet the delayed End below is
  // still scheduled.
  const int count = prefab ? CurCountBullet() : 0;
  const engine::Vec3 from = transform().position();
  for (int i = 0; i < count; ++i) {
    FindOpponent();
    engine::Entity* shot = WeaponShots::SpawnAtSkill(*this, *prefab);
    if (!shot) continue;
    const engine::Vec3 originScale = prefab->root().scale;
    shot->transform().SetLocalScale(originScale * bulletScaleReal);
    WeaponShots::PointAlong(shot->transform(), (rdPos - from).xy());
    // A distance of 9 at speed 6 takes 1.5 seconds; a speed of zero or less gives 0 instead of a
    // division by zero.
    const float seconds = bulletSpeedReal > 0 ? engine::Vec2::Distance(from.xy(), rdPos.xy()) / bulletSpeedReal : 0;
    // The burst keeps its own authored size.
    ShotFlight::FlyAndLand(*shot, rdPos, seconds, engine::Ease::Linear, originScale, prefabExplosion.get(), 0);
  }
  // Taken on this weapon: switched off within the second, it never fires again anyway.
  Extensions::StartDelayAction(*this, StampDelaySeconds, [this] { WeaponCycle::End(timeRefresh); });
}

}  // namespace swarmbreak
