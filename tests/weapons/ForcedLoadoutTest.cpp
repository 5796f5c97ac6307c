/*
 * Checks that skills forced through the static list are raised to their top level as the hero is
 * made, and that they fire.
 */
#include <gtest/gtest.h>

#include "tests/weapons/MainWeaponFixture.h"
#include "weapons/MainWeaponSkill.h"
#include "weapons/ShotgunSkill.h"

namespace swarmbreak::testing {
namespace {

class ForcedLoadoutTest : public MainWeaponWorld {
 protected:
  // The list is static, so it would otherwise force these skills on later tests.
  ~ForcedLoadoutTest() override { GameDynamicData::ForcedSkills.clear(); }
};

TEST_F(ForcedLoadoutTest, ForcedSkillsStartAtTheTopLevelOfTheirRecordsAndFire) {
  GameDynamicData::ForcedSkills = {SkillName::SHOTGUN, SkillName::PISTOL};
  MakeHero({});
  EXPECT_TRUE(skills->IsAtTopLevel(SkillName::SHOTGUN));
  EXPECT_TRUE(skills->IsAtTopLevel(SkillName::PISTOL)) << "the starting weapon raised to the top as well";
  EXPECT_EQ(progress->dictSkill[SkillName::PISTOL], 5) << "no learn beyond the top";
  // With the kunai silenced, the seven shots can only be the shotgun's.
  Skill<MainWeaponSkill>(SkillName::PISTOL).SetDisable();
  targeting->mainDirect = {1, 0, 0};
  Watch(1.5, 0.01);
  EXPECT_EQ(seen.size(), 7u) << "the top level's fan of seven pellets";
}

}  // namespace
}  // namespace swarmbreak::testing
