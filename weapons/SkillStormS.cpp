/*
 * Fires one shot along every direction in listDirect whenever the cycle is due. Begin and End both
 * run within the same Update, as the burst leaves at once with no waits. Level-up events refresh
 * the speed and scale that the next burst uses.
 */
#include "weapons/SkillStormS.h"

#include "engine/core/Entity.h"
#include "engine/templates/Template.h"
#include "weapons/BulletStats.h"
#include "weapons/ShotFlight.h"
#include "weapons/WeaponCycle.h"
#include "weapons/WeaponShots.h"

namespace swarmbreak {

void SkillStormS::Fields(engine::FieldList<SkillStormS>& f) {
  f.Include<SkillBase>()
      .Field("prefabBullet", &SkillStormS::prefabBullet)
      .Field("lifeTimeBullet", &SkillStormS::lifeTimeBullet)
      .Field("bulletSpeedOrigin", &SkillStormS::bulletSpeedOrigin);
}

// Until the first level-up event the shots use the authored speed, not the header's default of 6.
void SkillStormS::Awake() { bulletSpeedReal = bulletSpeedOrigin; }

void SkillStormS::OnLevelupAnySkill(engine::Component*, const EventParam&) {
  bulletSpeedReal = BulletStats::MoveSpeed(bulletSpeedOrigin, *this);
  bulletScaleReal = BulletStats::Scale(*this);
}

void SkillStormS::Update() {
  if (!WeaponCycle::IsDue(*this, timeRefresh)) return;
  WeaponCycle::Begin(timeRefresh);
  CreateBullets();
}

void SkillStormS::CreateBullets() {
  if (const engine::Template* prefab = prefabBullet.get()) {
    const engine::Vec3 from = transform().position();
    const engine::Vec3 originScale = prefab->root().scale;
    for (engine::Vec2 direct : listDirect) {
      engine::Entity* shot = WeaponShots::SpawnAtSkill(*this, *prefab);
      if (!shot) continue;
      shot->transform().SetLocalScale(originScale * bulletScaleReal);
      // A diagonal such as (1, 1) is about 1.41 long; without normalising, its shot would fly 41%
      // farther in the same time.
      const engine::Vec2 d = direct.Normalized();
      WeaponShots::PointAlong(shot->transform(), d);
      // Range is lifetime times speed: 1 second at 5.5 lands 5.5 units away.
      ShotFlight::FlyAndLand(*shot, from + engine::Vec3(d, 0) * (lifeTimeBullet * bulletSpeedReal), lifeTimeBullet,
                             engine::Ease::Linear, originScale);
    }
  }
  WeaponCycle::End(timeRefresh);
}

}  // namespace swarmbreak
