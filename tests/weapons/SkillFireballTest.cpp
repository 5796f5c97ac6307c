/*
 * Checks the life of the fireball's drone and the aim and timing of its volley. The constructor
 * learns the weapon, narrows its level lists to known values and learns once more so that they are
 * taken up. Tests then set timeRefresh to minus infinity, which makes the next attack due at once.
 */
#include "weapons/SkillFireball.h"

#include <gtest/gtest.h>

#include "tests/weapons/ThrowFixture.h"

namespace swarmbreak::testing {
namespace {

class SkillFireballTest : public ThrowWorld {
 protected:
  SkillFireballTest() : fireball(LearnWeapon<SkillFireball>(SkillName::FIRE_BALL)) {
    fireball.MultiplySpeedByLevel = {1};
    fireball.MultiplyScaleByLevel = {1};
    fireball.CountBulletByLevel = {3};
    Learn(SkillName::DAMAGE_BONUS);
  }
  SkillFireball& fireball;
};

TEST_F(SkillFireballTest, TheDroneComesWithTheFirstLevelAndGoesWhenTheWeaponIsSwitchedOff) {
  ASSERT_NE(fireball.Drone(), nullptr);
  Learn(SkillName::FIRE_BALL);
  EXPECT_EQ(fireball.Drone()->ref(), fireball.tfDrone) << "still the one drone";
  fireball.SetDisable();
  // The drone is looked for a frame later, as its removal need not happen inside SetDisable.
  Frames(1);
  EXPECT_EQ(fireball.Drone(), nullptr);
}

TEST_F(SkillFireballTest, EachFireballFliesToWhereTheTargetStoodAtItsOwnStep) {
  engine::Entity* target = PlaceOpponent({0, 4, 0});
  fireball.timeRefresh = -Infinity;
  // The target walks right at ten units per second.
  Watch(1.5, 0.01, [&] { target->transform().Translate({0.1f, 0, 0}); });
  ASSERT_GE(seen.size(), 3u);
  // The first three out are the fireballs, 100 ms apart, each landing further right.
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(seen[i].realTime - seen[0].realTime, 0.1 * i, 0.011);
    if (i > 0) {
      // At 10 units per second the target covers 1.0 in the 0.1 s between launches; one aim shared
      // by the volley would give 0.
      EXPECT_NEAR(seen[i].lastPosition.x - seen[i - 1].lastPosition.x, 1.0f, 0.15f);
    }
    EXPECT_NEAR(seen[i].lastPosition.y, 4, 0.2f);
  }
}

TEST_F(SkillFireballTest, WithNoTargetNothingIsFiredAndTheCycleStartsOver) {
  fireball.timeRefresh = -Infinity;
  Watch(0.2, 0.01);
  EXPECT_TRUE(seen.empty());
  EXPECT_LT(fireball.timeRefresh, engine::Time::time());
}

}  // namespace
}  // namespace swarmbreak::testing
