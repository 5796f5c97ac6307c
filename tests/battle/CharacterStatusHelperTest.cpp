/*
 * Checks the rounding and the stat formulas of battle units with plain numbers, without a world or
 * fixture. The formulas with whole results are expected to round as Nearest does, so the tie cases
 * matter for damage too.
 */
#include "battle/CharacterStatusHelper.h"

#include <gtest/gtest.h>

namespace swarmbreak {
namespace {

TEST(CharacterStatusHelper, NearestRoundsHalvesToTheEvenNeighbour) {
  struct Case {
    float value;
    int expected;
  };
  // std::round would turn 2.5 into 3 and 4.5 into 5. The values just beside a half show that the
  // even rule applies to exact ties alone: 2.5001 still gives 3.
  const Case cases[] = {{2.5f, 2}, {3.5f, 4}, {4.5f, 4}, {7.5f, 8}, {0.5f, 0}, {1.5f, 2},
                        {2.4999f, 2}, {2.5001f, 3}, {-2.5f, -2}, {-3.5f, -4}, {-0.4f, 0}, {110.0f, 110}};
  for (const Case& c : cases) EXPECT_EQ(CharacterStatusHelper::Nearest(c.value), c.expected) << c.value;
}

TEST(CharacterStatusHelper, StatFormulasWorkInSinglePrecision) {
  UnitStatus status;
  status.HitPoint = 100;
  status.Attack = 3;
  status.CriticalChance = 5;
  status.MoveSpeed = 2;
  // 1.1f × 100 is 110.0000024 in single precision: still 110.
  EXPECT_EQ(CharacterStatusHelper::CalculateHitPoint(status, 1.1f), 110);
  // 3 × 1.5 = 4.5 goes to the even 4; with a 10 % bonus 3.3 × 1.5 = 4.95 gives 5.
  EXPECT_EQ(CharacterStatusHelper::CalculateDamage(1.5f, status, 1), 4);
  EXPECT_EQ(CharacterStatusHelper::CalculateDamage(1.5f, status, 1.1f), 5);
  EXPECT_EQ(CharacterStatusHelper::CalculateDamage(1, status, 1), 3);
  // The critical bonus is added, 5 + 10, while the speed ratio below multiplies, 2 × 1.2.
  EXPECT_EQ(CharacterStatusHelper::CalculateCriticalChance(status, 10), 15);
  EXPECT_FLOAT_EQ(CharacterStatusHelper::CalculateCharacterMoveSpeed(status, 1.2f), 2.4f);
  EXPECT_EQ(CharacterStatusHelper::CalculateDamageTaken(10, 0.8f), 8);
  EXPECT_EQ(CharacterStatusHelper::CalculateDamageTaken(5, 0.9f), 4);  // 4.5 -> 4
}

TEST(CharacterStatusHelper, BulletFormulasFoldTheLevelFactorAndTheOwnersRatio) {
  EXPECT_FLOAT_EQ(CharacterStatusHelper::CalculateBulletMoveSpeed(8, 1.5f, 1.2f), 14.4f);
  // Here the factors divide, 1 / (2 × 1.25) = 0.4, whereas speed and scale are multiplied: 8 × 1.5
  // × 1.2 = 14.4.
  EXPECT_FLOAT_EQ(CharacterStatusHelper::CalculateBulletMoveTime(1, 2, 1.25f), 0.4f);
  EXPECT_FLOAT_EQ(CharacterStatusHelper::CalculateBulletScale(1.5f, 1.2f), 1.8f);
}

}  // namespace
}  // namespace swarmbreak
