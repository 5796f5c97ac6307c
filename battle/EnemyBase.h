#pragma once
#include <functional>
#include <limits>

#include "battle/UnitBase.h"
#include "engine/core/Routine.h"

namespace swarmbreak {

// Base of the monsters and the bosses: pooled in "Opponent", hurt by the
// hero's weapons, hurting the hero by touch, and subject to the timed effects
// that weapons put on them (knock-back, slowing, burning).
class EnemyBase : public UnitBase {
 public:
  // One skill of the hero dealing its hit to a victim at a damage scale.
  using SkillHit = std::function<void(UnitBase& victim, float scale)>;

  // The hero's skill of a name as a hit; empty when the hero lacks it (the
  // skill container reports that). The skill container installs it for the run.
  static inline std::function<SkillHit(SkillName)> FindHeroSkill;
  // The wave spawner's contact attack for a monster kind; installed by the
  // spawner. Without one, an enemy touches with its own base attack.
  static inline std::function<int(int id)> GetAttackById;
  // The weapon hit table: what the shot behind `other` does to `enemy` on
  // entering and on every step of a lasting contact. Installed by the weapons.
  static inline std::function<void(EnemyBase& enemy, engine::Collider& other)> OnWeaponContact;
  static inline std::function<void(EnemyBase& enemy, engine::Collider& other)> OnWeaponContactStay;

  static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();

  // Resolves the hit on this enemy; a dead enemy ignores it.
  void TakeDamage(UnitBase* owner, int attack, int criticalChance, float criticalDamage, SkillName skill) override;

  // Each spawn starts the enemy afresh through Init().
  void OnSpawned() override;
  void OnDespawned() override;
  // Back to "Opponent", when that pool still has it out.
  virtual void DespawnThis();
  void OnTriggerEnter(engine::Collider& other) override;
  // Once after the hits of one weapon contact (monsters flash and squeeze).
  virtual void AfterTakeDamage() {}
  void OnTriggerStay(engine::Collider& other) override;
  // Touching the hero hurts it, at most once per `deltaTimeNormalAttack`.
  void OnCollisionStay(engine::Collider& other) override;

  // The timed effects, in milliseconds of real time. They neither queue nor
  // stack: each sets the speed as it starts and puts back `originMoveSpeed`
  // as it ends, so the first to end ends them all.
  void Knockback(int time, float force);
  void SlowMove(int time, float multiplySpeed);
  // time ÷ cd ticks (integer division), one every cd ms, each a hit of 0.4
  // times the hero's skill of that name.
  void Burning(SkillName skillName, int time, int cd);

  static void Fields(engine::FieldList<EnemyBase>& f);

  int id = 0;  // monster kind; keys the spawner's attack table
  float originMoveSpeed = 0.5f;
  float deltaTimeNormalAttack = 0.25f;
  float lastTimeDealDamage = NegativeInfinity;
  // Minimum times between two hits of a lingering weapon area.
  float deltaTime = 0.25f;
  float deltaTime2 = 0.5f;
  float deltaTime3 = 0.4f;
  float lastTimeTakeDamageFromBottleGas = NegativeInfinity;
  float lastTimeTakeDamageFromFireBall = NegativeInfinity;
  float lastTimeTakeDamageFromGravity = NegativeInfinity;
  float lastTimeTakeDamageFromStorm = NegativeInfinity;
  float lastTimeTakeDamageFromLaser = NegativeInfinity;

  static constexpr float BurningScale = 0.4f;
  // Enemies never crit; this is the multiplier they pass along.
  static constexpr float EnemyCriticalDamage = 1.5f;

 private:
  engine::Routine SetSpeedFor(float speed, int time);
  engine::Routine BurnTicks(SkillHit hit, int count, int cd);
  int ContactAttack();
};

}  // namespace swarmbreak
