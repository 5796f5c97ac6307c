/*
 * Handles damage in both directions between an enemy and the hero, and the timed effects on the
 * enemy. Trigger contacts go to the installed weapon callbacks, except a self-kill blast, which is
 * resolved here; collision contacts hurt the hero at a limited rate. Knock-back, slowing and
 * burning run as routines, and the first two share moveSpeed.
 */
#include "battle/EnemyBase.h"

#include "common/StringConst.h"
#include "engine/core/Clock.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/pool/PoolManager.h"

namespace swarmbreak {

void EnemyBase::Fields(engine::FieldList<EnemyBase>& f) {
  f.Include<UnitBase>()
      .Field("id", &EnemyBase::id)
      .Field("originMoveSpeed", &EnemyBase::originMoveSpeed)
      .Field("deltaTimeNormalAttack", &EnemyBase::deltaTimeNormalAttack)
      .Field("deltaTime", &EnemyBase::deltaTime)
      .Field("deltaTime2", &EnemyBase::deltaTime2)
      .Field("deltaTime3", &EnemyBase::deltaTime3);
}

void EnemyBase::TakeDamage(UnitBase*, int attack, int criticalChance, float criticalDamage, SkillName) {
  if (!IsAlive()) return;
  int damage = 0;
  const bool critical = CalculateDamageByCritical(attack, criticalChance, criticalDamage, damage);
  SetHpRemaining(HpRemaining() - damage);
  if (HpRemaining() <= 0) {
    // Physics goes off before Die, so whatever Die does happens with the body already out of
    // contact handling.
    SwitchOffPhysics();
    Die();
  }
  // Comes after the death branch, so the killing hit shows its number too.
  ShowDamage(damage, critical);
}

void EnemyBase::OnSpawned() { Init(); }

void EnemyBase::OnDespawned() { SwitchOffPhysics(); }

void EnemyBase::DespawnThis() {
  auto& pools = world().System<engine::PoolManager>();
  // The check makes a repeated call, or one on an enemy that is not out of this pool, do nothing.
  if (pools.IsSpawned(StringConst::POOL_OPPONENT_NAME, entity())) pools.Despawn(entity());
}

void EnemyBase::OnTriggerEnter(engine::Collider& other) {
  if (other.entity().CompareTag(StringConst::TAG_MONSTER_SELF_KILL)) {
    // An exploding monster's blast: the hero's attack with its bonus, no crit,
    // and no hit reaction.
    engine::Entity* hero = world().FindWithTag(StringConst::TAG_PLAYER);
    UnitBase* heroUnit = hero ? hero->GetComponent<UnitBase>() : nullptr;
    if (heroUnit) TakeDamage(this, heroUnit->GetAttack(), 0, EnemyCriticalDamage, SkillName::NONE);
    return;
  }
  if (OnWeaponContact) OnWeaponContact(*this, other);
}

void EnemyBase::OnTriggerStay(engine::Collider& other) {
  if (OnWeaponContactStay) OnWeaponContactStay(*this, other);
}

void EnemyBase::OnCollisionStay(engine::Collider& other) {
  if (!other.entity().CompareTag(StringConst::TAG_PLAYER)) return;
  const float now = engine::Time::time();
  // lastTimeDealDamage starts at minus infinity, so the first touch lands at once. It is updated
  // only after a hero unit is found, so a failed lookup does not use up the interval.
  if (now - lastTimeDealDamage <= deltaTimeNormalAttack) return;
  auto* hero = other.entity().GetComponentInParent<UnitBase>();
  if (!hero) return;
  lastTimeDealDamage = now;
  hero->TakeDamage(this, ContactAttack(), 0, EnemyCriticalDamage, SkillName::NONE);
}

int EnemyBase::ContactAttack() { return GetAttackById ? GetAttackById(id) : GetAttack(); }

// A negative speed turns the enemy's own movement round, so no physics impulse is needed.
void EnemyBase::Knockback(int time, float force) { StartRoutine(SetSpeedFor(-force, time)); }

void EnemyBase::SlowMove(int time, float multiplySpeed) {
  StartRoutine(SetSpeedFor(originMoveSpeed * multiplySpeed, time));
}

engine::Routine EnemyBase::SetSpeedFor(float speed, int time) {
  moveSpeed = speed;
  co_await engine::WaitRealMs(static_cast<float>(time));
  moveSpeed = originMoveSpeed;
}

void EnemyBase::Burning(SkillName skillName, int time, int cd) {
  // The skill is looked up once, when the burn starts, and every tick uses that same hit.
  SkillHit hit = FindHeroSkill ? FindHeroSkill(skillName) : SkillHit{};
  // With time 1000 and cd 300 there are 3 ticks, at about 300, 600 and 900 ms. A cd of 0 gives no
  // ticks and avoids dividing by zero.
  const int count = cd == 0 ? 0 : time / cd;
  StartRoutine(BurnTicks(std::move(hit), count, cd));
}

engine::Routine EnemyBase::BurnTicks(SkillHit hit, int count, int cd) {
  for (int i = 0; i < count; ++i) {
    co_await engine::WaitRealMs(static_cast<float>(cd));
    // A burn the hero has no skill for only ticks away; one on a dead enemy
    // reaches it and is ignored there.
    if (hit) hit(*this, BurningScale);
  }
}

}  // namespace swarmbreak
