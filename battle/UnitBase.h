#pragma once
#include <string>
#include <string_view>

#include "battle/AttackData.h"
#include "battle/AttackDataProcessed.h"
#include "battle/IAlive.h"
#include "battle/UnitStatus.h"
#include "common/SkillEnums.h"
#include "engine/core/Component.h"
#include "engine/templates/FieldCodec.h"
#include "engine/templates/FieldList.h"

namespace engine {
class Collider;
class Rigidbody2D;
class Template;
}  // namespace engine

namespace swarmbreak {

// What every fighter on the field shares: hit points, base stats, its collider
// and body, the critical roll, and the floating damage and heal numbers. The
// hero, the monsters and the bosses derive from it and fill in how they move,
// deal and take damage, die and come back.
class UnitBase : public engine::Component, public IAlive {
 public:
  static constexpr std::string_view PathFloatingDamage = "Props/FloatingDamage";
  static constexpr std::string_view PathFloatingDamageCritical = "Props/FloatingDamageCritical";
  static constexpr std::string_view PathHealingDamage = "Props/HealingDamage";
  // Numbers appear this far above the unit.
  static constexpr float NumberHeight = 0.3f;
  // How far beyond the view numbers are still made (the camera trails the hero).
  static constexpr float NumberViewMargin = 1.0f;
  // The most numbers on screen at once; hits beyond them show none.
  static constexpr size_t MaxNumbersShown = 120;

  int HpRemaining() const override { return hpRemaining_; }
  void SetHpRemaining(int value) override { hpRemaining_ = value; }
  int HpMax() const override { return hpMax_; }
  void SetHpMax(int value) override { hpMax_ = value; }

  // Creation: the collider off, the body out of the simulation (each kind of
  // unit switches them on itself), the number templates loaded.
  void Awake() override;

  virtual int GetAttack();
  virtual void Init();
  // Full hit points and the base speed.
  virtual void OnCreate();
  virtual void Move() {}
  virtual void InflictDamage(float skillMulplyDamage, UnitBase* victim, SkillName skill);
  // Adds the text of `Damage` to the run's number cache and pops the number.
  virtual void ShowDamage(int Damage, bool IsCritical);
  virtual void ShowHealing(int healAmount);
  // How far above the unit its damage numbers appear.
  virtual float DamageNumberHeight() const { return NumberHeight; }
  virtual AttackDataProcessed CreateAttackProcessed(const AttackData& attackData);
  virtual void TakeDamage(UnitBase* owner, int attack, int criticalChance, float criticalDamage, SkillName skill);
  virtual void Die() {}
  virtual void Revive() {}
  virtual bool IsAlive() const { return hpRemaining_ > 0; }

  // Draws 0..99: below `criticalChange` the hit is critical and the damage
  // becomes nearest(damage × criticalDamage).
  static bool CalculateDamageByCritical(int inputDamage, int criticalChange, float criticalDamage,
                                        int& outputDamage);

  static void Fields(engine::FieldList<UnitBase>& f);

  std::string _name;
  engine::Collider* collider = nullptr;  // this entity's own when not authored
  engine::Rigidbody2D* rigid = nullptr;  // this entity's own when not authored
  UnitStatus unitStatus;
  float moveSpeed = 0;  // world units per second; knock-back makes it negative
  const engine::Template* prefabFloatingDamage = nullptr;
  const engine::Template* prefabFloatingDamageCritical = nullptr;
  const engine::Template* prefabHealingDamage = nullptr;

 protected:
  // The hero's side of a hit: the critical roll on `attack`, the loss cut by
  // `reduceDamage`, and the number shown as rolled, before the cut. False
  // when the unit was already dead and nothing happened.
  bool TakeReducedDamage(int attack, int criticalChance, float criticalDamage, float reduceDamage);
  // Collider off and body out of the simulation.
  virtual void SwitchOffPhysics();
  // Spawns a number template from the "Props" pool above the unit.
  void PopNumber(const engine::Template* number, float rotation, float height);

 private:
  int hpRemaining_ = 0;
  int hpMax_ = 0;
};

}  // namespace swarmbreak
