/*
 * Checks a round cage in three roles: telling whether a point is inside, drawing random points,
 * and holding the hero in until the boss dies. Each test places its own cage with a centre and a
 * range.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "tests/enemies/BossFixture.h"

namespace swarmbreak::testing {
namespace {

class BirdCageTest : public BossWorld {};

float Distance(engine::Vec3 a, engine::Vec3 b) { return (a.xy() - b.xy()).Magnitude(); }

TEST_F(BirdCageTest, AValidPositionIsStrictlyInsideTheRing) {
  BirdCage* cage = PlaceCage({1, 2, 0}, 5);
  EXPECT_TRUE(cage->ValidPos({1, 2, 0}));
  EXPECT_TRUE(cage->ValidPos({5.999f, 2, 0}));
  // Exactly 5 from the centre, as is the next point: the border itself counts as outside.
  EXPECT_FALSE(cage->ValidPos({6, 2, 0}));
  EXPECT_FALSE(cage->ValidPos({1, -3, 0}));
  EXPECT_FALSE(cage->ValidPos({9, 9, 0}));
}

TEST_F(BirdCageTest, RandomPointsLieInTheRingAndNearTheHero) {
  BirdCage* cage = PlaceCage({0, 3, 0}, 5);
  for (int i = 0; i < 200; ++i) {
    const engine::Vec3 around = cage->GetRandomPosAroundPlayer();
    EXPECT_TRUE(cage->ValidPos(around));
    EXPECT_LE(Distance(around, {0, 0, 0}), 4.0001f);
    EXPECT_TRUE(cage->ValidPos(cage->GetRandomPosInsideCage()));
  }
}

// A hero far outside the ring cannot stall the draw: the boss then keeps to
// the middle of its cage.
TEST_F(BirdCageTest, AHeroFarOutsideGetsTheMiddleOfTheRing) {
  // The draw keeps within 4 of the hero at the origin and the ring reaches 5, so centres 30 apart
  // leave no common point.
  BirdCage* cage = PlaceCage({0, 30, 0}, 5);
  EXPECT_EQ(cage->GetRandomPosAroundPlayer(), engine::Vec3(0, 30, 0));
}

TEST_F(BirdCageTest, TheWallsKeepTheHeroInAndTheCageGoesWithTheBoss) {
  BirdCage* cage = PlaceCage({0, 3, 0}, 5);
  Frames(1);
  EXPECT_EQ(GameDynamicData::BirdCage, cage);
  // This is 7 from the centre, so the next frame has to pull the hero back inside the wall.
  hero->transform().SetPosition({0, -4, 0});
  Frames(1);
  EXPECT_NEAR(Distance(hero->transform().position(), {0, 3, 0}), 5 - BirdCage::WallThickness, 1e-4f);
  EventDispatcher::Instance().PostEvent(nullptr, EventID::BOSS_DIE);
  Frames(1);
  EXPECT_EQ(GameDynamicData::BirdCage, nullptr);
  EXPECT_EQ(world.FindObjectOfType<BirdCage>(true), nullptr);
}

}  // namespace
}  // namespace swarmbreak::testing
