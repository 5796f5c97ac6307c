/*
 * Fires the grenade launcher in a simulated world and judges it by the shots Watch records in the
 * shared list `seen`. Setting timeRefresh to minus infinity makes a volley due at once, and Watch
 * then plays the frames. The tests cover the lanes and flight time, the harm done by the blast,
 * and a launcher with nothing to aim at.
 */
#include "weapons/RocketSkill.h"

#include <gtest/gtest.h>

#include "tests/weapons/ThrowFixture.h"

namespace swarmbreak::testing {
namespace {

class RocketSkillTest : public ThrowWorld {
 protected:
  RocketSkillTest() : rocket(LearnWeapon<RocketSkill>(SkillName::GRENADE_LAUNCHER)) {
    rocket.MultiplySpeedByLevel = {1};
    rocket.MultiplyScaleByLevel = {1};
    Learn(SkillName::DAMAGE_BONUS);  // any learn re-reads the speed and scale
    // Ten seconds between volleys keeps a second one out of the short watches below.
    rocket.TimeIntervalByLevel = {10};
    PlaceOpponent({3, 0, 0});  // in view, straight along x
  }
  RocketSkill& rocket;
};

TEST_F(RocketSkillTest, GrenadesLandInThreeLanesAheadAfterOneSecondEachLeavingABlast) {
  struct Case {
    int count;
    std::vector<float> lanes;  // side offsets, in order of throw
  };
  // The lanes repeat as 0, 2, -2, so a count of 5 ends on 2. A count of 12 still throws only nine.
  const Case cases[] = {{3, {0, 2, -2}}, {5, {0, 2, -2, 0, 2}}, {12, {0, 2, -2, 0, 2, -2, 0, 2, -2}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    rocket.CountBulletByLevel = {c.count};
    seen.clear();
    rocket.timeRefresh = -Infinity;
    Watch(1.1, 0.01);
    std::vector<ShotSighting> grenades, blasts;
    // Grenades leave the hero; blasts come out where they land.
    for (const ShotSighting& s : seen) (s.position.x < 1 ? grenades : blasts).push_back(s);
    // The sizes must match before the loop indexes both lists in step.
    ASSERT_EQ(grenades.size(), c.lanes.size());
    ASSERT_EQ(blasts.size(), c.lanes.size());
    for (size_t i = 0; i < grenades.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_NEAR(grenades[i].lastPosition.x, 4.9f, 0.05f);
      EXPECT_NEAR(grenades[i].lastPosition.y, c.lanes[i], 0.05f);
      EXPECT_NEAR(grenades[i].goneAt - grenades[i].realTime, 1.0, 0.02);
      EXPECT_NEAR(blasts[i].position.x, 4.9f, 0.05f);
    }
    // Gives the blasts time to return to the pool. One still out after `seen` is cleared would be
    // noted as a new shot in the next case.
    Watch(1, 0.01);
  }
}

TEST_F(RocketSkillTest, TheBlastHurtsTheMonstersInsideItsRadiusAndNoneOutside) {
  rocket.CountBulletByLevel = {1};
  // The grenade lands at about (4.9, 0), so this monster is about 0.64 from the blast's centre and
  // the other one 2.6.
  TestEnemy* inside = MakeMonster({5.3f, 0.5f, 0});
  TestEnemy* outside = MakeMonster({4.9f, 2.6f, 0});
  rocket.timeRefresh = -Infinity;
  Watch(0.9, 0.01);
  EXPECT_FALSE(Hurt(*inside)) << "the grenade only flies; the blast does the hurting";
  Watch(0.4, 0.01);
  EXPECT_TRUE(Hurt(*inside));
  EXPECT_FALSE(Hurt(*outside));
}

TEST_F(RocketSkillTest, WithNoOpponentTheLauncherFiresNothingAndStartsOver) {
  // The constructor placed an opponent, so it has to go first.
  pools().DespawnAll(StringConst::POOL_OPPONENT_NAME);
  rocket.timeRefresh = -Infinity;
  Watch(0.2, 0.01);
  EXPECT_TRUE(seen.empty());
  EXPECT_LT(rocket.timeRefresh, engine::Time::time());
}

}  // namespace
}  // namespace swarmbreak::testing
