#include "battle/SkillHandle.h"

#include <functional>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "battle/PassiveSkill.h"
#include "engine/core/Log.h"
#include "tests/battle/SkillFixture.h"

namespace swarmbreak::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class SkillHandleTest : public SkillWorld {};

TEST_F(SkillHandleTest, EverySkillStartsAtLevelZeroAndTheWeaponsWaitInactive) {
  // Thirteen passives, the meat among them, and these two weapons make the 15 entries expected
  // below.
  MakeHero({SkillName::PISTOL, SkillName::KNIFE});

  // The shipped passives and the two weapons; the hero learned its default weapon.
  EXPECT_EQ(skills->dictSkill.size(), 15u);
  EXPECT_EQ(Skill(SkillName::KNIFE).Level(), 0);
  EXPECT_FALSE(Skill(SkillName::KNIFE).entity().activeSelf());
  EXPECT_EQ(Skill<PassiveSkill>(SkillName::DAMAGE_BONUS).Level(), 0);
  EXPECT_EQ(Skill(SkillName::PISTOL).Level(), 1);
  EXPECT_TRUE(Skill(SkillName::PISTOL).entity().activeSelf());
  EXPECT_EQ(Skill(SkillName::PISTOL).owner, hero);
  EXPECT_EQ(Skill(SkillName::PISTOL).skillHandle, skills);
  EXPECT_EQ(Skill(SkillName::PISTOL).findOpponentSystem, targeting);
}

TEST_F(SkillHandleTest, EachLearnRaisesTheWeaponUpToItsMaximumAndIsAnnounced) {
  MakeHero({SkillName::PISTOL});
  // Created after the hero, so the default learn is missing from its list: five names, although
  // the weapon has six level changes.
  LearnedSkills learned;

  Learn(SkillName::PISTOL, 5);  // the sixth learn in all

  TestWeapon& pistol = Skill(SkillName::PISTOL);
  EXPECT_EQ(pistol.Level(), 5);
  EXPECT_EQ(pistol.levelChanges, 6);
  EXPECT_EQ(learned.names, std::vector<SkillName>(5, SkillName::PISTOL));
  // The run's progress counts all six learns, while the weapon's own level stops at 5.
  EXPECT_EQ(progress->GetLevelSkill(SkillName::PISTOL), 6);
  EXPECT_THAT(progress->ListAttackSkill(), ElementsAre(SkillName::PISTOL));
}

TEST_F(SkillHandleTest, ASkillChosenOnTheBusIsLearned) {
  MakeHero({SkillName::PISTOL});

  EventDispatcher::Instance().PostEvent(EventID::CHARACTER_SELECT_SKILL_LEVELUP, nullptr, SkillName::SNEAKERS);

  EXPECT_EQ(Skill<PassiveSkill>(SkillName::SNEAKERS).Level(), 1);
  EXPECT_FLOAT_EQ(skills->stats.MoveSpeedRatio, 1.08f);
  EXPECT_FLOAT_EQ(hero->moveSpeed, 2 * 1.08f);  // the hero refreshed its speed
  EXPECT_THAT(progress->ListSupportSkill(), ElementsAre(SkillName::SNEAKERS));
}

TEST_F(SkillHandleTest, ASkillTheHeroLacksIsReportedAndNothingChanges) {
  MakeHero({SkillName::PISTOL});
  LearnedSkills learned;
  engine::LogCapture log;

  // Learning, looking up and asking for a hit function are three separate ways in, and each has to
  // report the missing skill by name. None of them may throw.
  Learn(SkillName::BALL);
  EXPECT_EQ(skills->GetSkill(SkillName::DRILL), nullptr);
  EXPECT_FALSE(EnemyBase::FindHeroSkill(SkillName::YOYO));

  EXPECT_TRUE(log.Contains("Player doesn't have Skill :BALL"));
  EXPECT_TRUE(log.Contains("Player doesn't have Skill :DRILL"));
  EXPECT_TRUE(log.Contains("Player doesn't have Skill :YOYO"));
  EXPECT_THAT(learned.names, IsEmpty());
  EXPECT_EQ(progress->GetLevelSkill(SkillName::BALL), 0);
}

TEST_F(SkillHandleTest, AnEvolutionStopsTheWeaponAndThePassiveItNeeded) {
  MakeHero({SkillName::PISTOL, SkillName::PISTOL_S, SkillName::KNIFE});
  // The default learn and these four bring the pistol to level 5.
  Learn(SkillName::PISTOL, 4);
  Learn(SkillName::KNIFE);
  Learn(SkillName::DAMAGE_BONUS);

  Learn(SkillName::PISTOL_S);

  EXPECT_FALSE(Skill(SkillName::PISTOL).entity().activeSelf());
  EXPECT_FALSE(Skill<PassiveSkill>(SkillName::DAMAGE_BONUS).entity().activeSelf());
  EXPECT_FLOAT_EQ(skills->stats.AttackRatio, 1.1f);  // the consumed passive's bonus stays
  EXPECT_TRUE(Skill(SkillName::KNIFE).entity().activeSelf());
  EXPECT_EQ(Skill(SkillName::PISTOL_S).Level(), 1);
  EXPECT_THAT(progress->ListAttackSkill(), ElementsAre(SkillName::KNIFE, SkillName::PISTOL_S));
  // Only the weapon is listed as deleted. The passive stops too, but it is not on this list.
  EXPECT_THAT(progress->listDeleteSkill, ElementsAre(SkillName::PISTOL));
}

// What each shipped passive writes into the bonus record at a level.
struct PassiveCase {
  SkillName skill;
  int learns;
  // Picks the one bonus to compare. Whole-number fields are converted so that a single float check
  // serves every row.
  std::function<float(const SkillStatus&)> field;
  float expected;
};

TEST_F(SkillHandleTest, TheShippedPassivesSetTheirBonusForTheLevelReached) {
  const PassiveCase cases[] = {
      {SkillName::EXP_BONUS, 2, [](const SkillStatus& s) { return s.BonusExp; }, 0.84f},
      {SkillName::DAMAGE_BONUS, 3, [](const SkillStatus& s) { return s.AttackRatio; }, 1.3f},
      {SkillName::BULLET_SPEED_BONUS, 1, [](const SkillStatus& s) { return s.BulletMoveSpeedRatio; }, 1.1f},
      {SkillName::BULLET_RANGE_BONUS, 5, [](const SkillStatus& s) { return s.BulletScaleRatio; }, 1.5f},
      {SkillName::HP_MAX_BONUS, 1, [](const SkillStatus& s) { return s.HpRatio; }, 1.1f},
      {SkillName::RENGEN_BONUS, 4, [](const SkillStatus& s) { return float(s.RegenPerSecond); }, 4},
      {SkillName::COOLDOWN_BONUS, 5, [](const SkillStatus& s) { return s.ReduceTimeCoolDown; }, 0.6f},
      {SkillName::GOLD_BONUS, 2, [](const SkillStatus& s) { return s.BonusGold; }, 1.2f},
      {SkillName::MAGNET_RANGE_BONUS, 5, [](const SkillStatus& s) { return s.RangeCollectorRatio; }, 2},
      {SkillName::DEFENSE_BONUS, 1, [](const SkillStatus& s) { return s.ReduceDamage; }, 0.94f},
      {SkillName::ARM_ARMOR, 3, [](const SkillStatus& s) { return float(s.CriticalRate); }, 15},
      {SkillName::SNEAKERS, 6, [](const SkillStatus& s) { return s.MoveSpeedRatio; }, 1.4f},  // past the maximum
  };
  // One hero serves all the rows. That works because each passive appears once and writes a field
  // of its own, so no row disturbs another.
  MakeHero({SkillName::PISTOL});
  for (const PassiveCase& c : cases) {
    SCOPED_TRACE(std::string(ToString(c.skill)));
    // Sneakers give 0.08 a level, and the sixth learn adds nothing: 1 + 5 × 0.08 = 1.4.
    Learn(c.skill, c.learns);
    EXPECT_FLOAT_EQ(c.field(skills->stats), c.expected);
  }
}

TEST_F(SkillHandleTest, MeatHealsOnEveryLearnUpToTheMaximumEvenPastItsLastLevel) {
  MakeHero({SkillName::PISTOL});
  LearnedSkills learned;
  hero->SetHpRemaining(20);

  Learn(SkillName::DEFAULT_MEAT);
  EXPECT_EQ(hero->HpRemaining(), 50);
  // One meat heals 30, as the step from 20 to 50 shows. Four more would reach 170, so the total is
  // held at 100.
  Learn(SkillName::DEFAULT_MEAT, 4);
  EXPECT_EQ(hero->HpRemaining(), 100);

  // Health is lowered again so that the heal of the sixth meat can be seen: 10 + 30 = 40.
  hero->SetHpRemaining(10);
  engine::LogCapture log;
  Learn(SkillName::DEFAULT_MEAT);  // a sixth meat

  EXPECT_TRUE(log.Contains("Max Level"));
  EXPECT_EQ(Skill<PassiveSkill>(SkillName::DEFAULT_MEAT).Level(), 5);
  EXPECT_EQ(hero->HpRemaining(), 40);
  EXPECT_EQ(hero->HpMax(), 100);
  // The learn past the last level is announced like the five before it.
  EXPECT_EQ(learned.names.size(), 6u);
  EXPECT_THAT(progress->ListSupportSkill(), IsEmpty());  // meat takes no slot
}

TEST_F(SkillHandleTest, AWeaponHitOnAnEnemyIsTheHerosAttackTimesTheLevelsFactor) {
  MakeHero({SkillName::PISTOL});
  Learn(SkillName::PISTOL, 2);  // level 3: twice the damage
  Learn(SkillName::DAMAGE_BONUS);
  auto* enemy = MakeUnit<TestEnemy>("Slime", {0, 0, 0}, 100);

  // The lookup returns a function that deals the hit, and 1.5 is the factor passed by the caller.
  // The hero's base attack is 3 and the damage bonus 1.1; 9.9 rounds to 10.
  EnemyBase::FindHeroSkill(SkillName::PISTOL)(*enemy, 1.5f);

  // nearest(1.1 × 3 × 2 × 1.5) = nearest(9.9)
  EXPECT_EQ(enemy->HpRemaining(), 90);
}

}  // namespace
}  // namespace swarmbreak::testing
