/*
 * Checks how units take damage and show it: the critical roll, filling hit points in Init, the
 * loss after damage reduction, and the floating numbers. Units come from MakeUnit, which calls
 * Init, except where the state before Init is the subject. Numbers are read back from the props
 * pool, and their texts are cached in GameDynamicData, which the fixture clears around each test.
 */
#include "battle/UnitBase.h"

#include "progression/GameDynamicData.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody2D.h"
#include "tests/battle/HeroFixture.h"
#include "tests/battle/UnitFixture.h"

namespace swarmbreak {
namespace {

using testing::TestHero;

class UnitBaseTest : public testing::UnitWorld {};

TEST_F(UnitBaseTest, CriticalRollFollowsTheChanceAndRoundsHalvesToEven) {
  struct Case {
    int damage, chance;
    float multiplier;
    bool critical;
    int result;
  };
  const Case cases[] = {
      {5, 0, 1.5f, false, 5},   // never crits
      {5, 100, 1.5f, true, 8},  // 7.5 -> 8
      {3, 100, 1.5f, true, 4},  // 4.5 -> 4
      {10, 100, 2, true, 20},
  };
  for (const Case& c : cases) {
    // The roll is random, so the certain cases are repeated: with a chance of 0 or 100 not one
    // draw in 200 may differ.
    for (int roll = 0; roll < 200; ++roll) {
      // Starts at a value no case expects, which proves the result is written without a critical
      // hit too.
      int out = -1;
      ASSERT_EQ(UnitBase::CalculateDamageByCritical(c.damage, c.chance, c.multiplier, out), c.critical);
      ASSERT_EQ(out, c.result);
    }
  }
  // A chance of 30 crits on about 30 draws in a hundred.
  int critical = 0;
  for (int roll = 0; roll < 10000; ++roll) {
    int out = 0;
    critical += UnitBase::CalculateDamageByCritical(10, 30, 1.5f, out);
  }
  // The spread of 10000 draws at 30 percent is about 46, so 300 is over six times that and a
  // chance failure is very unlikely.
  EXPECT_NEAR(critical, 3000, 300);
}

TEST_F(UnitBaseTest, AttackProcessedKeepsOwnerAndSkill) {
  TestHero* hero = MakeUnit<TestHero>("Hero", {}, 100);
  const AttackData attack{hero, 5, 100, 1.5f, SkillName::KNIFE};
  const AttackDataProcessed processed = hero->CreateAttackProcessed(attack);
  EXPECT_EQ(processed.Owner, hero);
  EXPECT_EQ(processed.skill, SkillName::KNIFE);
  EXPECT_TRUE(processed.IsCritical);
  // A chance of 100 makes the roll certain: 5 x 1.5 = 7.5, rounded to 8.
  EXPECT_EQ(processed.Damage, 8);
}

TEST_F(UnitBaseTest, CreationSwitchesPhysicsOffAndInitFillsHitPointsAndSpeed) {
  engine::Entity* e = world.CreateEntity("Unit");
  auto* body = e->AddComponent<engine::Rigidbody2D>();
  auto* circle = e->AddComponent<engine::CircleCollider2D>();
  // Added last, because the unit picks up its body and collider as it is created and switches both
  // off.
  auto* unit = e->AddComponent<TestHero>();
  EXPECT_EQ(unit->collider, circle);
  EXPECT_EQ(unit->rigid, body);
  EXPECT_FALSE(circle->enabled());
  EXPECT_FALSE(body->simulated());
  EXPECT_NE(unit->prefabFloatingDamage, nullptr);
  EXPECT_NE(unit->prefabFloatingDamageCritical, nullptr);
  EXPECT_NE(unit->prefabHealingDamage, nullptr);
  // Without Init there are no hit points yet, so a new unit counts as dead.
  EXPECT_FALSE(unit->IsAlive());

  unit->unitStatus.HitPoint = 40;
  unit->unitStatus.MoveSpeed = 1.5f;
  unit->Init();
  EXPECT_EQ(unit->HpRemaining(), 40);
  EXPECT_EQ(unit->HpMax(), 40);
  EXPECT_FLOAT_EQ(unit->moveSpeed, 1.5f);
  EXPECT_TRUE(unit->IsAlive());
}

TEST_F(UnitBaseTest, HeroLosesTheReducedDamageButShowsTheRolledNumber) {
  TestHero* hero = MakeUnit<TestHero>("Hero", {1, 2, 0}, 100);
  hero->reduceDamage = 0.8f;
  hero->TakeDamage(nullptr, 10, 0, 1.5f, SkillName::NONE);
  // The loss is 10 x 0.8 = 8, leaving 92, while the number shown stays 10.
  EXPECT_EQ(hero->HpRemaining(), 92);
  EXPECT_EQ(NumberTexts(), std::vector<std::string>{"10"});
  ASSERT_EQ(Numbers().size(), 1u);
  // Spawned 0.3 above the hero, scattered by at most 0.15 across and 0.1 up or down.
  const engine::Vec3 at = Numbers()[0]->transform().position();
  EXPECT_NEAR(at.x, 1, 0.15f);
  EXPECT_NEAR(at.y, 2.3f, 0.1f);

  hero->SetHpRemaining(0);
  hero->TakeDamage(nullptr, 10, 0, 1.5f, SkillName::NONE);
  EXPECT_EQ(hero->HpRemaining(), 0);
  EXPECT_EQ(Numbers().size(), 1u);  // a dead hero shows nothing more
}

TEST_F(UnitBaseTest, DamageTextsAreMadeOncePerValueForTheRun) {
  TestHero* hero = MakeUnit<TestHero>("Hero", {}, 1000);
  for (int damage : {7, 7, 12, 7}) hero->ShowDamage(damage, false);
  EXPECT_EQ(GameDynamicData::curUnitInflictDamage, 7);
  // Four numbers but two values, 7 and 12, so two cached texts; the last damage shown is the 7
  // checked above.
  EXPECT_EQ(GameDynamicData::dictStringDamage.size(), 2u);
  EXPECT_EQ(NumberTexts(), (std::vector<std::string>{"7", "7", "12", "7"}));

  hero->ShowDamage(30, true);
  ASSERT_EQ(Numbers().size(), 5u);
  EXPECT_EQ(Numbers().back()->name(), "FloatingDamageCritical");
  EXPECT_EQ(NumberTexts().back(), "30");
}

class UnitNumbersInView : public testing::HeroWorld {};

TEST_F(UnitNumbersInView, NumbersAreOnlyMadeWhereTheHeroCanSeeThem) {
  MakeHero({10, 10, 0});
  ASSERT_EQ(GameDynamicData::mainCharacter, hero);
  // Measured from the hero at (10, 10): 3 across and 6 down is in view, 4 across is only within
  // the margin, and 10 up is outside both.
  TestHero* near = MakeUnit<TestHero>("Near", {13, 4, 0}, 1000);
  TestHero* justOff = MakeUnit<TestHero>("JustOff", {14, 10, 0}, 1000);
  TestHero* far = MakeUnit<TestHero>("Far", {10, 20, 0}, 1000);
  near->ShowDamage(5, false);
  justOff->ShowDamage(6, false);
  far->ShowDamage(7, true);
  far->ShowHealing(5);
  EXPECT_EQ(NumberTexts(), (std::vector<std::string>{"5", "6"})) << "within the view and its margin only";

  // Twice the cap is asked for, with two numbers already out, so the surplus has to be dropped.
  for (size_t i = 0; i < 2 * UnitBase::MaxNumbersShown; ++i) near->ShowDamage(9, false);
  EXPECT_EQ(Numbers().size(), UnitBase::MaxNumbersShown) << "a crowd's hits beyond the cap show nothing";
  Advance(0.5);
  near->ShowDamage(9, false);
  EXPECT_EQ(Numbers().size(), 1u) << "room again once the numbers have faded";
}

TEST_F(UnitBaseTest, HealNumberShowsTheAmountRisesAndGoesBackToItsPool) {
  TestHero* hero = MakeUnit<TestHero>("Hero", {0, 1, 0}, 100);
  hero->ShowHealing(30);
  EXPECT_EQ(GameDynamicData::healAmount, 30);
  ASSERT_EQ(Numbers().size(), 1u);
  engine::Entity* number = Numbers()[0];
  EXPECT_EQ(number->name(), "HealingDamage");
  EXPECT_EQ(number->GetComponent<engine::TextRenderer>()->text, "30");
  // The unit's height of 1 plus the 0.3 at which numbers start.
  EXPECT_FLOAT_EQ(number->transform().position().y, 1.3f);

  Advance(0.2);
  EXPECT_GT(number->transform().position().y, 1.3f);
  EXPECT_LT(number->transform().position().y, 1.8f);
  // 0.45 s in all, by when the number has faded and left the pool's spawned list.
  Advance(0.25);
  EXPECT_TRUE(Numbers().empty());
}

}  // namespace
}  // namespace swarmbreak
