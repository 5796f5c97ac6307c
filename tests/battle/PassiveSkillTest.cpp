/*
 * Checks how a passive skill turns its level into a bonus and how levelling ends at the maximum.
 * Both work on fields that the tests set directly.
 */
#include "battle/PassiveSkill.h"

#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "tests/support/TestWorld.h"

namespace swarmbreak {
namespace {

class PassiveSkillTest : public engine::testing::TestWorld {
 protected:
  // Each call creates a new entity, so cases do not affect one another.
  PassiveSkill& Passive(std::vector<float> values, int level) {
    auto* passive = world.CreateEntity("Passive")->AddComponent<PassiveSkill>();
    passive->bonusValues = std::move(values);
    passive->curLevel = level;
    return *passive;
  }
};

TEST_F(PassiveSkillTest, TheValueIsTheEntryOfTheLevelOrTheFirstWhenTooFewAreAuthored) {
  struct Case {
    std::vector<float> values;
    int level;
    float expected;
  };
  // Levels count from 1, so level 2 reads the second entry, 0.2. Level 4 has no entry among three
  // and falls back to the first, 0.1. Level 0 gives 0 even though values exist.
  const Case cases[] = {
      {{0.1f, 0.2f, 0.3f}, 2, 0.2f},
      {{0.1f, 0.2f, 0.3f}, 3, 0.3f},
      {{0.1f, 0.2f, 0.3f}, 4, 0.1f},
      {{0.3f}, 5, 0.3f},
      {{0.1f, 0.2f}, 0, 0},  // not learned yet
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    EXPECT_FLOAT_EQ(Passive(c.values, c.level).GetBuffValue(), c.expected);
  }
}

TEST_F(PassiveSkillTest, LevellingStopsAtTheMaximumWithAMessage) {
  PassiveSkill& passive = Passive({1, 2, 3}, 0);
  // Lower than the three values given, so it is levelMax that stops the levelling and not the
  // length of the list.
  passive.levelMax = 2;
  engine::LogCapture log;

  passive.LevelUp();
  passive.LevelUp();
  // Reaching the maximum is silent; only the attempt to go beyond it logs the message.
  EXPECT_FALSE(log.Contains("Max Level"));
  passive.LevelUp();

  EXPECT_EQ(passive.Level(), 2);
  EXPECT_EQ(log.Count("Max Level"), 1);
}

}  // namespace
}  // namespace swarmbreak
