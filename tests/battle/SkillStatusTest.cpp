/*
 * Checks the bonus record on its own, without a hero or a world. Each buff must write its own
 * field from the value given, and buffs that have no field must leave the record untouched.
 */
#include "battle/SkillStatus.h"

#include <functional>
#include <string>

#include <gtest/gtest.h>

namespace swarmbreak {
namespace {

// One row: the buff, the value handed in, the field it should reach and what that field should
// then hold.
struct BonusCase {
  BuffType buff;
  float value;
  std::function<float(const SkillStatus&)> field;
  float expected;
};

TEST(SkillStatusTest, EachBuffSetsItsOwnBonusAndReplacesTheLastOne) {
  // Ratios are stored as 1 + value, so 0.6 gives 1.6 and -0.2 gives 0.8. The critical rate and the
  // regeneration are whole numbers, and a half goes to the even neighbour: 12.5 becomes 12 and 3.5
  // becomes 4.
  const BonusCase cases[] = {
      {BuffType::MAGNET, 0.6f, [](const SkillStatus& s) { return s.RangeCollectorRatio; }, 1.6f},
      {BuffType::CRITICAL_RATE, 12.5f, [](const SkillStatus& s) { return float(s.CriticalRate); }, 12},
      {BuffType::ATTACK_DAMAGE, 0.3f, [](const SkillStatus& s) { return s.AttackRatio; }, 1.3f},
      {BuffType::BULLET_SPEED, 0.2f, [](const SkillStatus& s) { return s.BulletMoveSpeedRatio; }, 1.2f},
      {BuffType::BULLET_SCALE, 0.4f, [](const SkillStatus& s) { return s.BulletScaleRatio; }, 1.4f},
      {BuffType::CHARACTER_SPEED, 0.16f, [](const SkillStatus& s) { return s.MoveSpeedRatio; }, 1.16f},
      {BuffType::HIT_POINT_MAX, 0.5f, [](const SkillStatus& s) { return s.HpRatio; }, 1.5f},
      {BuffType::RENGEN_PER_SECONDS, 3.5f, [](const SkillStatus& s) { return float(s.RegenPerSecond); }, 4},
      {BuffType::REDUCE_TIME_CD, -0.2f, [](const SkillStatus& s) { return s.ReduceTimeCoolDown; }, 0.8f},
      {BuffType::REDUCE_DAMAGE, -0.1f, [](const SkillStatus& s) { return s.ReduceDamage; }, 0.9f},
      {BuffType::EXP, -0.24f, [](const SkillStatus& s) { return s.BonusExp; }, 0.76f},
      {BuffType::EXTRA_TIME_SKILL, 0.25f, [](const SkillStatus& s) { return s.ExtraTimeSkill; }, 1.25f},
      {BuffType::GOLD, 0.1f, [](const SkillStatus& s) { return s.BonusGold; }, 1.1f},
  };
  for (const BonusCase& c : cases) {
    SCOPED_TRACE(std::string(ToString(c.buff)));
    // A new record for each row keeps one buff's value from hiding a mistake in the next.
    SkillStatus stats;
    stats.SetBonus(c.buff, 7);  // an earlier level's value is replaced, not added to
    stats.SetBonus(c.buff, c.value);
    EXPECT_FLOAT_EQ(c.field(stats), c.expected);
  }
}

TEST(SkillStatusTest, AHealCriticalDamageOrNoBuffLeavesTheRecordAsItWas) {
  for (BuffType buff : {BuffType::HEAL, BuffType::CRITICAL_DAMAGE, BuffType::NONE}) {
    SCOPED_TRACE(std::string(ToString(buff)));
    SkillStatus stats;
    stats.SetBonus(buff, 0.5f);
    // Comparing the whole record catches a write to any field that the comparison covers.
    EXPECT_EQ(stats, SkillStatus{});
  }
}

}  // namespace
}  // namespace swarmbreak
