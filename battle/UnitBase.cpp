/*
 * Gives battle units their shared hit points, critical roll and floating numbers. Awake looks up
 * the collider and body before switching them off, and Init copies the base stats into live hit
 * points and speed, so unitStatus must be filled by then. TakeReducedDamage rolls for a critical,
 * lowers the hit points and shows the amount; damage and healing numbers both end in PopNumber,
 * which decides whether one is spawned.
 */
#include "battle/UnitBase.h"

#include <string>

#include "battle/CharacterStatusHelper.h"
#include "battle/MainCharacter.h"
#include "battle/ViewArea.h"
#include "progression/GameDynamicData.h"
#include "common/StringConst.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/pool/PoolManager.h"
#include "engine/templates/TemplateLibrary.h"

namespace swarmbreak {

void UnitBase::Fields(engine::FieldList<UnitBase>& f) {
  f.Field("_name", &UnitBase::_name)
      .Field("collider", &UnitBase::collider)
      .Field("rigid", &UnitBase::rigid)
      .Field("unitStatus", &UnitBase::unitStatus);
}

void UnitBase::Awake() {
  if (!collider) collider = entity().GetComponent<engine::Collider>();
  if (!rigid) rigid = entity().GetComponent<engine::Rigidbody2D>();
  // Virtual: a derived unit's override runs here, after both pointers have been looked up.
  SwitchOffPhysics();
  auto& library = engine::TemplateLibrary::Instance();
  prefabFloatingDamage = library.Load(PathFloatingDamage);
  prefabFloatingDamageCritical = library.Load(PathFloatingDamageCritical);
  prefabHealingDamage = library.Load(PathHealingDamage);
}

void UnitBase::SwitchOffPhysics() {
  if (collider) collider->SetEnabled(false);
  if (rigid) rigid->SetSimulated(false);
}

int UnitBase::GetAttack() { return unitStatus.Attack; }

void UnitBase::Init() { OnCreate(); }

void UnitBase::OnCreate() {
  SetHpMax(unitStatus.HitPoint);
  SetHpRemaining(unitStatus.HitPoint);
  moveSpeed = unitStatus.MoveSpeed;
}

void UnitBase::InflictDamage(float, UnitBase*, SkillName) {}

void UnitBase::TakeDamage(UnitBase*, int, int, float, SkillName) {}

bool UnitBase::CalculateDamageByCritical(int inputDamage, int criticalChange, float criticalDamage,
                                         int& outputDamage) {
  // The draw is 0 to 99, so a chance of 0 never crits and 100 always does. With chance 25, draws 0
  // to 24 are critical: 20 damage at multiplier 1.5 becomes 30.
  const bool critical = engine::Random::Range(0, 100) < criticalChange;
  outputDamage = critical ? CharacterStatusHelper::Nearest(static_cast<float>(inputDamage) * criticalDamage)
                          : inputDamage;
  return critical;
}

AttackDataProcessed UnitBase::CreateAttackProcessed(const AttackData& attackData) {
  AttackDataProcessed processed;
  processed.Owner = attackData.Owner;
  processed.skill = attackData.skill;
  // The roll happens once, here, and writes Damage through the reference; the result carries the
  // final amount and its critical flag together.
  processed.IsCritical = CalculateDamageByCritical(attackData.attack, attackData.criticalChance,
                                                   attackData.criticalDamage, processed.Damage);
  return processed;
}

bool UnitBase::TakeReducedDamage(int attack, int criticalChance, float criticalDamage, float reduceDamage) {
  if (!IsAlive()) return false;
  int damage = 0;
  const bool critical = CalculateDamageByCritical(attack, criticalChance, criticalDamage, damage);
  // Nothing is clamped here, so a heavy hit can leave hit points below zero; IsAlive tests for
  // more than zero. Die is not called, which leaves death to the caller.
  SetHpRemaining(HpRemaining() - CharacterStatusHelper::CalculateDamageTaken(damage, reduceDamage));
  ShowDamage(damage, critical);
  return true;
}

void UnitBase::ShowDamage(int Damage, bool IsCritical) {
  // PopNumber is passed no amount, so it is left in GameDynamicData first. A repeat of the last
  // amount skips the cache lookup.
  if (Damage != GameDynamicData::curUnitInflictDamage) {
    GameDynamicData::curUnitInflictDamage = Damage;
    auto& texts = GameDynamicData::dictStringDamage;
    if (!texts.contains(Damage)) texts.emplace(Damage, std::to_string(Damage));
  }
  // Both kinds of number stand as the normal one does.
  const float rotation = prefabFloatingDamage ? prefabFloatingDamage->root().rotation : 0;
  PopNumber(IsCritical ? prefabFloatingDamageCritical : prefabFloatingDamage, rotation, DamageNumberHeight());
}

void UnitBase::ShowHealing(int healAmount) {
  GameDynamicData::healAmount = healAmount;
  PopNumber(prefabHealingDamage, prefabHealingDamage ? prefabHealingDamage->root().rotation : 0, NumberHeight);
}

// A number is only made where the player can see it, and only while the
// screen holds fewer than a readable handful: a big crowd takes thousands of
// hits a second, and numbers off screen or buried under a hundred others
// would rise and fade unseen.
void UnitBase::PopNumber(const engine::Template* number, float rotation, float height) {
  if (!number) return;
  const engine::Vec3 at = transform().position() + engine::Vec3(0, height, 0);
  // Tests the number's own position, height included: it must lie within 3.5 + 1 = 4.5 units
  // sideways and 7 + 1 = 8 vertically. Without a hero this test is skipped.
  if (const MainCharacter* hero = GameDynamicData::mainCharacter;
      hero && !ViewArea::IsInsideCam(hero->transform().position(), at, NumberViewMargin))
    return;
  auto& pools = world().System<engine::PoolManager>();
  // The cap counts everything spawned in the props pool. Find comes first, so a pool that does not
  // exist yet counts as having room.
  if (pools.Find(StringConst::POOL_PROPS_NAME) && pools.Spawned(StringConst::POOL_PROPS_NAME).size() >= MaxNumbersShown)
    return;
  pools.Spawn(StringConst::POOL_PROPS_NAME, *number, at, rotation);
}

}  // namespace swarmbreak
