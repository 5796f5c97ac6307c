/*
 * Follows gas bottles from the throw through landing and burning until the fire is out. Bottles
 * and the fire areas they leave are both recorded as shots, and the long test tells them apart by
 * where they first appear. Its timing runs in one chain: learning, the interval, staggered throws,
 * the active time, then staggered endings. The other tests cover the flight time at higher levels
 * and switching the weapon off.
 */
#include "weapons/BottleGasSkill.h"

#include <gtest/gtest.h>

#include "tests/weapons/ThrowFixture.h"

namespace swarmbreak::testing {
namespace {

class BottleGasSkillTest : public ThrowWorld {
 protected:
  BottleGasSkillTest() : gas(Skill<BottleGasSkill>(SkillName::BOTTLE_GAS)) {
    gas.MultiplySpeedByLevel = {1};
    gas.TimeIntervalByLevel = {0.5f};
    gas.ActiveTimeByLevel = {2};
  }
  BottleGasSkill& gas;
};

TEST_F(BottleGasSkillTest, BottlesLandOnTheLevelsSpotsAndTheFireBurnsItsTimeThenGoesOutOneByOne) {
  Learn(SkillName::BOTTLE_GAS, 3);  // the third level's group: four spots
  ASSERT_EQ(gas.listTf.size(), 4u);
  const engine::Vec3 spot = gas.listTf[0]->position();
  TestEnemy* inFire = MakeMonster(spot);
  const float learnt = engine::Time::time();
  // The interval, the flight and half a second more: enough for the last of four bottles, thrown
  // 0.3 s after the first, to land.
  Watch(0.5 + gas.bottleMoveTime + 0.5, 0.01);

  // Bottles leave the hero; areas come out where they land (indices into what is seen, which goes on updating).
  std::vector<ShotSighting> bottles;
  std::vector<size_t> areas;
  for (size_t i = 0; i < seen.size(); ++i)
    if (engine::Vec2(seen[i].position.xy()).Magnitude() < 0.3f) bottles.push_back(seen[i]);
    else areas.push_back(i);
  ASSERT_EQ(bottles.size(), 4u);
  ASSERT_EQ(areas.size(), 4u);
  for (size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(bottles[i].realTime - bottles[0].realTime, 0.1 * i, 0.011);
    // The throws come 0.5, 0.6, 0.7 and 0.8 s after learning.
    EXPECT_NEAR(bottles[i].realTime - learnt, 0.5 + 0.1 * i, 0.02);
    EXPECT_NEAR(seen[areas[i]].position.x, gas.listTf[i]->position().x, 0.02f);
    EXPECT_NEAR(seen[areas[i]].position.y, gas.listTf[i]->position().y, 0.02f);
  }
  EXPECT_TRUE(Hurt(*inFire));

  // Burning until the active time has passed since the stamp 100 ms after the last throw.
  const double lastThrow = bottles[3].realTime;
  // With the last throw at 0.8 s after learning, the first fire goes out at about 2.9 s.
  const double putOut = lastThrow + 0.1 + 2;
  // Stops 0.05 s short of that moment, so all four areas must still be there.
  Watch(putOut - world.clock().unscaledTime - 0.05, 0.01);
  EXPECT_EQ(ShotsOut().size(), 4u) << "every area still burns";
  const int hpBurning = inFire->HpRemaining();
  Watch(0.5, 0.01);
  for (size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    ASSERT_GE(seen[areas[i]].goneAt, 0);
    // The areas go out 0.1 s apart. Each wait can overrun by part of a frame and the overruns add
    // up, so the tolerance grows from 0.015 to 0.06 s.
    EXPECT_NEAR(seen[areas[i]].goneAt - putOut, 0.1 * i, 0.015 * (i + 1));  // each wait ends on a frame
  }
  EXPECT_LT(inFire->HpRemaining(), hpBurning) << "it burned on to the end";
  const int hpOut = inFire->HpRemaining();
  Watch(0.3, 0.01);
  EXPECT_EQ(inFire->HpRemaining(), hpOut) << "no fire, no harm";
}

TEST_F(BottleGasSkillTest, EachLevelGainedDividesTheFlightTimeByItsSpeed) {
  gas.MultiplySpeedByLevel = {1, 1.5f, 1.5f};
  Learn(SkillName::BOTTLE_GAS, 3);
  // The first level divides by 1 and the next two by 1.5 each: 0.8 / 2.25 is about 0.356 s.
  EXPECT_NEAR(gas.bottleMoveTime, 0.8f / 1.5f / 1.5f, 1e-5f);
}

TEST_F(BottleGasSkillTest, SwitchedOffTheFireGoesOutWithIt) {
  Learn(SkillName::BOTTLE_GAS);
  // Long enough for the first bottle to have landed, and well within the 2 s its fire burns.
  Watch(0.5 + gas.bottleMoveTime + 0.4, 0.01);
  ASSERT_FALSE(ShotsOut().empty());
  gas.SetDisable();
  // Two frames are far less than the 0.1 s steps of a normal ending, so the areas must go
  // together.
  Advance(0.02, 0.01);
  EXPECT_TRUE(ShotsOut().empty());
}

}  // namespace
}  // namespace swarmbreak::testing
