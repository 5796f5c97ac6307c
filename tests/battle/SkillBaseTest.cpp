/*
 * Checks that a weapon's interval follows the hero's cooldown bonus and that learn notices reach
 * it only while it is active.
 */
#include "battle/SkillBase.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/battle/SkillFixture.h"

namespace swarmbreak::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class SkillBaseTest : public SkillWorld {};

TEST_F(SkillBaseTest, TheCooldownBonusShortensTheIntervalOfEveryLevel) {
  MakeHero({SkillName::PISTOL});
  TestWeapon& pistol = Skill(SkillName::PISTOL);
  EXPECT_FLOAT_EQ(pistol.CurTimeInterval(), 0.5f);

  // The bonus is written straight into the record and nothing is learned, so the interval must be
  // worked out when asked: 0.5 × 0.8 = 0.4.
  skills->stats.ReduceTimeCoolDown = 0.8f;

  EXPECT_FLOAT_EQ(pistol.CurTimeInterval(), 0.4f);
}

TEST_F(SkillBaseTest, AWeaponHearsOfLearnsOnlyWhileItIsActive) {
  MakeHero({SkillName::PISTOL, SkillName::KNIFE});
  TestWeapon& knife = Skill(SkillName::KNIFE);

  Learn(SkillName::DAMAGE_BONUS);
  EXPECT_THAT(knife.heard, IsEmpty());

  // The knife hears of its own first learn, so it is activated before the learn is announced.
  Learn(SkillName::KNIFE);
  Learn(SkillName::GOLD_BONUS);
  EXPECT_THAT(knife.heard, ElementsAre(SkillName::KNIFE, SkillName::GOLD_BONUS));

  knife.DisableSkill();
  Learn(SkillName::HP_MAX_BONUS);
  EXPECT_TRUE(knife.isDisable);
  EXPECT_FALSE(knife.entity().activeSelf());
  EXPECT_EQ(knife.heard.size(), 2u);
}

}  // namespace
}  // namespace swarmbreak::testing
