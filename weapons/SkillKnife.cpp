/*
 * Fires timed fans of bolts from the hero along an aim fixed when the volley starts. Update leaves
 * the timing to FireOnCycle; CreateBullets starts Volley with its own copy of mainDirect, so a
 * hero who turns midway does not bend the fan. Volley waits between pairs and waves, finds the
 * skill again after each wait, and sends each bolt through Loose.
 */
#include "weapons/SkillKnife.h"

#include "battle/FindOpponentSystem.h"
#include "battle/MainCharacter.h"
#include "engine/core/Entity.h"
#include "engine/templates/Template.h"
#include "weapons/BulletStats.h"
#include "weapons/WeaponCycle.h"
#include "weapons/WeaponShots.h"

namespace swarmbreak {

void SkillKnife::Fields(engine::FieldList<SkillKnife>& f) {
  f.Include<MainWeaponSkill>()
      .Field("ListBulletByLevel", &SkillKnife::ListBulletByLevel)
      .Field("lifeTimeBullet", &SkillKnife::lifeTimeBullet)
      .Field("bulletSpeedOrigin", &SkillKnife::bulletSpeedOrigin)
      .Field("numberSpread", &SkillKnife::numberSpread);
}

void SkillKnife::Update() { FireOnCycle(timeRefresh); }

void SkillKnife::FindOpponent() {
  mainDirect = findOpponentSystem ? findOpponentSystem->GetMainDirect() : engine::Vec3{};
}

void SkillKnife::CreateBullets() { WeaponCycle::StartVolley(*this, Volley(world(), entity().ref(), mainDirect)); }

void SkillKnife::LevelUpChange() { SetIsEnable(true); }

void SkillKnife::OnLevelupAnySkill(engine::Component*, const EventParam&) {
  bulletSpeedReal = BulletStats::MoveSpeed(bulletSpeedOrigin, *this);
  bulletScaleReal = BulletStats::Scale(*this);
  RestartCoolDownBar();
}

const engine::Template* SkillKnife::CurPrefabBullet() const { return ShotOfLevel(ListBulletByLevel); }

engine::Routine SkillKnife::Volley(engine::World& world, engine::EntityRef self, engine::Vec3 aim) {
  SkillKnife* skill = Find<SkillKnife>(world, self);
  if (!skill) co_return;
  skill->PlaySound(SOUND_TYPE::SKILL_CROSSBOW);
  // Without an aim no bolt flies, but the cycle is still closed below.
  if (aim.xy().SqrMagnitude() >= 1e-10f) {
    // Read once for all waves, whereas the bolt's template is looked up again for each bolt.
    const int count = skill->CurCountBullet();
    // The side step: the aim turned a quarter to its left.
    const engine::Vec3 side = engine::Vec3(-aim.y, aim.x, 0) * SideStep;
    for (int wave = 0; wave < skill->numberSpread; ++wave) {
      int up = 0;
      int down = 0;
      for (int i = 0; i < count; ++i) {
        // An odd i opens a new pair, so the wait falls before bolts 1, 3 and 5, and each even bolt
        // follows its partner at once. For a unit aim and a count of 5, the side offsets run 0,
        // -0.7, 0.7, -1.4, 1.4.
        if (i % 2 == 1) {
          co_await engine::WaitRealMs(PairGapMs);
          skill = Find<SkillKnife>(world, self);
          if (!skill) co_return;
        }
        const engine::Template* bolt = skill->CurPrefabBullet();
        // No bolt for this level: the weapon falls silent rather than guess one.
        if (!bolt) co_return;
        if (i == 0)
          skill->Loose(*bolt, aim, {});
        else if (i % 2 == 1)
          skill->Loose(*bolt, aim, side * -static_cast<float>(++up));
        else
          skill->Loose(*bolt, aim, side * static_cast<float>(++down));
      }
      // This wait also follows the last wave, so a weapon with two waves closes its cycle 200 ms
      // after its final bolt.
      if (skill->numberSpread >= 2) {
        co_await engine::WaitRealMs(WaveGapMs);
        skill = Find<SkillKnife>(world, self);
        if (!skill) co_return;
      }
    }
  }
  WeaponCycle::End(skill->timeRefresh);
}

void SkillKnife::Loose(const engine::Template& prefab, engine::Vec3 aim, engine::Vec3 offset) {
  engine::Entity* bolt = WeaponShots::SpawnAtSkill(*this, prefab);
  if (!bolt) return;
  const engine::Vec3 start = transform().position();
  // The offset moves just the end point, so bolts share a start and spread as they fly. With the
  // defaults and a unit aim, the middle bolt ends 8 units ahead.
  const engine::Vec3 target = start + aim * (lifeTimeBullet * bulletSpeedReal) + offset;
  const engine::Vec3 originScale = prefab.root().scale;
  bolt->transform().SetLocalScale(originScale * bulletScaleReal);
  // The bolt's art points along its negative x axis, back toward the hero.
  WeaponShots::PointAlong(bolt->transform(), (start - target).xy());
  FlyTo(*bolt, target, lifeTimeBullet, originScale);
}

}  // namespace swarmbreak
