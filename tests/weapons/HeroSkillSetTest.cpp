#include <gtest/gtest.h>

#include "battle/PassiveSkill.h"
#include "tests/weapons/MainWeaponFixture.h"

namespace swarmbreak::testing {
namespace {

class HeroSkillSetTest : public MainWeaponWorld {};

// The chooser offers a skill until the run has learned it as many times as
// its record allows; a skill that stops rising sooner would be offered for
// nothing, one that rises further could never be finished. A skill without a
// record (the lava-trail storm, played only when a test build forces it) is
// never offered.
TEST_F(HeroSkillSetTest, EverySkillRisesAsFarAsItsRecordSays) {
  MakeHero({});
  ASSERT_FALSE(skills->dictSkill.empty());
  for (const auto& [name, skill] : skills->dictSkill) {
    const SkillData* record = GameData::Instance()->staticData->skillsData.GetSkill(name);
    if (!record) {
      EXPECT_EQ(name, SkillName::STORM_S_TICK) << "only the forced-only storm has no record";
      continue;
    }
    int levelMax = 0;
    if (const auto* weapon = dynamic_cast<const SkillBase*>(skill))
      levelMax = weapon->levelMax;
    else if (const auto* passive = dynamic_cast<const PassiveSkill*>(skill))
      levelMax = passive->levelMax;
    EXPECT_EQ(levelMax, record->maxLevel) << ToString(name);
  }
}

}  // namespace
}  // namespace swarmbreak::testing
