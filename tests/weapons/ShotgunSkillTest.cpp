/*
 * Fires the shotgun along the hero's facing and checks the fan of pellets at several levels, then
 * the harm the pellets do and the skill it is credited to. Setting RefreshTime to minus infinity
 * makes a shot due at once, and Watch fills `seen` with the pellets in the order they appear,
 * which the angle check relies on.
 */
#include "weapons/ShotgunSkill.h"

#include <gtest/gtest.h>

#include "battle/SkillDamageTally.h"
#include "tests/weapons/ThrowFixture.h"
#include "weapons/ShotgunDirect.h"

namespace swarmbreak::testing {
namespace {

class ShotgunSkillTest : public ThrowWorld {};

TEST_F(ShotgunSkillTest, EachLevelFiresItsOwnFanOfPelletsAlongTheFacingWhateverTheCount) {
  struct Case {
    int level;
    int pellets;
    float step;  // degrees between neighbouring pellets
  };
  // Levels must rise from row to row, because the loop below can only learn upward; the last row
  // takes two learns.
  const Case cases[] = {{1, 3, 10}, {2, 4, 10}, {3, 5, 10}, {5, 7, 10}};
  ShotgunSkill& shotgun = LearnWeapon<ShotgunSkill>(SkillName::SHOTGUN);
  shotgun.CountBulletByLevel = {1};  // the pattern alone decides
  shotgun.MultiplyScaleByLevel = {1};
  targeting->mainDirect = {0, 1, 0};  // the hero faces up
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    while (shotgun.Level() < c.level) Learn(SkillName::SHOTGUN);
    seen.clear();
    shotgun.RefreshTime = -Infinity;
    Watch(0.6, 0.01);
    ASSERT_EQ(static_cast<int>(seen.size()), c.pellets);
    for (int i = 0; i < c.pellets; ++i) {
      SCOPED_TRACE(i);
      const ShotSighting& pellet = seen[i];
      // The fan is centred on 90 degrees, straight up: three pellets go to 80, 90 and 100, four to
      // 75, 85, 95 and 105.
      const float expected = 90 + (i - (c.pellets - 1) / 2.0f) * c.step;
      EXPECT_NEAR(AngleTo(pellet.lastPosition), expected, 0.3f);
      // A fixed reach of timeMove × bulletSpeed, then back to the pool.
      EXPECT_NEAR(engine::Vec2(pellet.lastPosition.xy()).Magnitude(), shotgun.timeMove * shotgun.bulletSpeed, 0.15f);
      EXPECT_GE(pellet.goneAt, 0);
    }
    // Only the current level's pattern stands.
    for (size_t g = 0; g < shotgun.groupsDirect.size(); ++g)
      EXPECT_EQ(shotgun.groupsDirect[g]->entity().activeSelf(), static_cast<int>(g) + 1 == c.level);
  }
}

TEST_F(ShotgunSkillTest, PelletsPassThroughTheMonstersTheyHitAndTheShotgunIsCreditedWithTheHarm) {
  // The tally is shared by the whole program, so harm left from earlier tests must be cleared
  // before the exact comparison below.
  SkillDamageTally::Reset();
  ShotgunSkill& shotgun = LearnWeapon<ShotgunSkill>(SkillName::SHOTGUN);
  targeting->mainDirect = {1, 0, 0};
  TestEnemy* near = MakeMonster({1.5f, 0, 0});
  // Directly behind the near monster on the line of fire.
  TestEnemy* far = MakeMonster({3.5f, 0, 0});
  shotgun.RefreshTime = -Infinity;
  Watch(0.6, 0.01);
  EXPECT_TRUE(Hurt(*near));
  EXPECT_TRUE(Hurt(*far));
  // Harm is the health both monsters have lost, counted from 1,000,000 each.
  const int harm = 2 * 1'000'000 - near->HpRemaining() - far->HpRemaining();
  EXPECT_EQ(SkillDamageTally::Of(SkillName::SHOTGUN), harm);
}

}  // namespace
}  // namespace swarmbreak::testing
