/*
 * When the weapon cycle is due, aims at the nearest opponent and throws a volley of grenades that
 * way. The aim is kept in mainDirect, which CreateBullets and Lob both read, so FindOpponent has
 * to run first. ShotFlight takes over each grenade once thrown, landing it and leaving the blast.
 */
#include "weapons/RocketSkill.h"

#include <algorithm>

#include "battle/FindOpponentSystem.h"
#include "common/SoundEnums.h"
#include "engine/core/Entity.h"
#include "engine/templates/Template.h"
#include "shell/SoundController.h"
#include "weapons/BulletStats.h"
#include "weapons/ShotFlight.h"
#include "weapons/WeaponCycle.h"
#include "weapons/WeaponShots.h"

namespace swarmbreak {

void RocketSkill::Fields(engine::FieldList<RocketSkill>& f) {
  f.Include<SkillBase>()
      .Field("prefabGrenade", &RocketSkill::prefabGrenade)
      .Field("prefabExplorer", &RocketSkill::prefabExplorer)
      .Field("lifeTimeBullet", &RocketSkill::lifeTimeBullet)
      .Field("bulletSpeed", &RocketSkill::bulletSpeed);
}

void RocketSkill::OnLevelupAnySkill(engine::Component*, const EventParam&) {
  bulletSpeedReal = BulletStats::MoveSpeed(bulletSpeed, *this);
  bulletScaleReal = BulletStats::Scale(*this);
}

void RocketSkill::Update() {
  if (!WeaponCycle::IsDue(*this, timeRefresh)) return;
  WeaponCycle::Begin(timeRefresh);
  FindOpponent();
  CreateBullets();
}

void RocketSkill::FindOpponent() {
  // Without a finder the aim is zero, which CreateBullets takes as nothing to shoot at.
  mainDirect = findOpponentSystem ? findOpponentSystem->GetDirectNearestOpponent() : engine::Vec3{};
}

void RocketSkill::CreateBullets() {
  SoundController::Instance()->PlaySound(SOUND_TYPE::SKILL_GRANDE_SHOOT);
  const engine::Template* grenade = prefabGrenade.get();
  // The limit is on the squared length, so aims shorter than 0.00001 throw nothing; the cycle is
  // still ended below.
  if (grenade && mainDirect.xy().SqrMagnitude() >= 1e-10f) {
    // The aim turned a quarter to its left: the lanes beside the centre one.
    const engine::Vec3 side(-mainDirect.y * LaneGap, mainDirect.x * LaneGap, 0);
    // An aim of (1, 0) gives lane offsets of 0, +2 and -2 in y. With five grenades, the fourth and
    // fifth reuse the centre and left lanes.
    const engine::Vec3 lanes[] = {{}, side, side * -1};
    const int count = std::min(CurCountBullet(), MaxGrenades);
    for (int i = 0; i < count; ++i) Lob(*grenade, lanes[i % 3]);
  }
  WeaponCycle::End(timeRefresh);
}

void RocketSkill::Lob(const engine::Template& grenade, engine::Vec3 offset) {
  engine::Entity* shot = WeaponShots::SpawnAtSkill(*this, grenade);
  if (!shot) return;
  WeaponShots::PointAlong(shot->transform(), mainDirect.xy());
  // Taken from the template because a pooled shot's own scale may have been changed; it is also
  // what the landing restores.
  const engine::Vec3 originScale = grenade.root().scale;
  shot->transform().SetLocalScale(originScale * bulletScaleReal);
  // The offset is added to the target alone, so the lanes fan out from the skill. With the default
  // 0.7 and 7, a unit aim lands 4.9 units away.
  const engine::Vec3 target = transform().position() + mainDirect * (lifeTimeBullet * bulletSpeedReal) + offset;
  ShotFlight::FlyAndLand(*shot, target, FlightSeconds, engine::Ease::OutSine, originScale, prefabExplorer.get(),
                         bulletScaleReal);
}

}  // namespace swarmbreak
