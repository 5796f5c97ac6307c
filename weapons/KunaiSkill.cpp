/*
 * Throws volleys of kunai: FireOnCycle aims through FindOpponent and calls CreateBullets, which
 * hands the aim to the Volley routine. Volley asks ThrowStep for each step and StepWaitMs for the
 * pause after it; KunaiS overrides these two and keeps the rest. Throw sets a kunai's place, size
 * and heading, then FlyTo carries it off and returns it to the pool.
 */
#include "weapons/KunaiSkill.h"

#include "battle/FindOpponentSystem.h"
#include "battle/MainCharacter.h"
#include "engine/core/Entity.h"
#include "engine/templates/Template.h"
#include "weapons/BulletStats.h"
#include "weapons/WeaponCycle.h"
#include "weapons/WeaponShots.h"

namespace swarmbreak {

void KunaiSkill::Fields(engine::FieldList<KunaiSkill>& f) {
  f.Include<MainWeaponSkill>()
      .Field("ListBulletByLevel", &KunaiSkill::ListBulletByLevel)
      .Field("lifeTimeBullet", &KunaiSkill::lifeTimeBullet)
      .Field("bulletSpeedOrigin", &KunaiSkill::bulletSpeedOrigin);
}

void KunaiSkill::Update() { FireOnCycle(timeRefresh); }

void KunaiSkill::FindOpponent() {
  mainDirect = findOpponentSystem ? findOpponentSystem->GetDirectNearestOpponent() : engine::Vec3{};
}

// The aim is passed by value, so a later change of mainDirect does not bend a volley under way.
void KunaiSkill::CreateBullets() { WeaponCycle::StartVolley(*this, Volley(world(), entity().ref(), mainDirect)); }

void KunaiSkill::LevelUpChange() {
  SetIsEnable(true);
  bulletSpeedReal = BulletStats::MoveSpeed(bulletSpeedOrigin, *this);
}

void KunaiSkill::OnLevelupAnySkill(engine::Component*, const EventParam&) { RestartCoolDownBar(); }

const engine::Template* KunaiSkill::CurPrefabBullet() const { return ShotOfLevel(ListBulletByLevel); }

engine::Routine KunaiSkill::Volley(engine::World& world, engine::EntityRef self, engine::Vec3 aim) {
  KunaiSkill* skill = Find<KunaiSkill>(world, self);
  if (!skill) co_return;
  skill->PlaySound(SOUND_TYPE::SKILL_PISTOL_SHOOT);
  // Without an aim nothing is thrown, yet the cycle still ends below and the next interval can
  // start.
  if (aim.xy().SqrMagnitude() >= 1e-10f) {
    const int count = skill->CurCountBullet();
    for (int i = 0; i < count; ++i) {
      const engine::Template* shot = skill->CurPrefabBullet();
      // No kunai for this level: the weapon stays silent rather than guess one.
      if (!shot) co_return;
      skill->ThrowStep(*shot, aim);
      co_await engine::WaitRealMs(skill->StepWaitMs());
      // The entity is looked up again after each wait, and the volley stops if it is gone.
      skill = Find<KunaiSkill>(world, self);
      if (!skill) co_return;
    }
  }
  WeaponCycle::End(skill->timeRefresh);
}

void KunaiSkill::ThrowStep(const engine::Template& shot, engine::Vec3 aim) {
  const engine::Vec3 from = transform().position();
  Throw(shot, from, FlightEnd(from, aim), aim);
}

engine::Vec3 KunaiSkill::FlightEnd(engine::Vec3 from, engine::Vec3 aim) const {
  // A lifetime of 1 and a speed of 8 carry a kunai 8 units along a unit aim: from (2, 0) towards
  // (1, 0) it ends at (10, 0).
  return from + aim * (lifeTimeBullet * bulletSpeedReal);
}

void KunaiSkill::Throw(const engine::Template& shot, engine::Vec3 from, engine::Vec3 to, engine::Vec3 aim) {
  engine::Entity* kunai = WeaponShots::SpawnAtSkill(*this, shot);
  if (!kunai) return;
  // The start is set explicitly because KunaiS throws its second kunai from beside the skill.
  kunai->transform().SetPosition(from);
  const engine::Vec3 originScale = kunai->transform().localScale();
  WeaponShots::ScaleBySkill(kunai->transform(), originScale, *this);
  WeaponShots::PointAlong(kunai->transform(), aim.xy());
  FlyTo(*kunai, to, lifeTimeBullet, originScale);
}

}  // namespace swarmbreak
