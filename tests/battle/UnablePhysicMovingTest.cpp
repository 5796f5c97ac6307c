/*
 * Drops pooled items near a hero and checks when their collider is on: view checks, the hero's
 * touch, magnet events and the trip through the pool all switch it. Time moves in Steps, as the
 * view check comes only at each sixth one.
 */
#include "battle/UnablePhysicMoving.h"

#include <gtest/gtest.h>

#include "engine/physics/Collider.h"
#include "tests/battle/CollectorBaseFixture.h"

namespace swarmbreak {
namespace {

class UnablePhysicMovingTest : public testing::CollectorWorld {
 protected:
  static bool ColliderOn(const engine::Entity* item) { return item->GetComponent<engine::Collider>()->enabled(); }
  static UnablePhysicMoving& Control(const engine::Entity* item) { return *item->GetComponent<UnablePhysicMoving>(); }
  // Frames of 0.02 s, so that n counts the steps the view check is timed by.
  void Steps(int n) {
    for (int i = 0; i < n; ++i) world.Frame(0.02);
  }
};

TEST_F(UnablePhysicMovingTest, AnItemOutOfViewLosesItsColliderAtTheSixthStepAndRegainsItInView) {
  engine::Entity* gem = Drop(std::string(StringConst::TAG_EXP), {5, 0, 0});  // 3.5 to each side is in view
  EXPECT_TRUE(ColliderOn(gem));
  Steps(5);
  EXPECT_TRUE(ColliderOn(gem));
  Steps(1);
  EXPECT_FALSE(ColliderOn(gem));
  // Back inside 3.5 across and 7 up; five more steps change nothing, the sixth switches the
  // collider on.
  gem->transform().SetPosition({3, 6.5f, 0});
  Steps(5);
  EXPECT_FALSE(ColliderOn(gem));
  Steps(1);
  EXPECT_TRUE(ColliderOn(gem));
}

TEST_F(UnablePhysicMovingTest, TheFirstTouchAndAMagnetSwitchTheColliderOffAndTheMagnetsEndOn) {
  engine::Entity* gem = Drop(std::string(StringConst::TAG_EXP), {0.5f, 0, 0});
  Steps(1);
  EXPECT_FALSE(ColliderOn(gem));
  EXPECT_TRUE(Control(gem).magnetState);
  Steps(10);
  EXPECT_FALSE(ColliderOn(gem));  // no view check while it is being collected

  engine::Entity* stays = Drop(std::string(StringConst::TAG_EXP), {2, 2, 0});
  // An item can opt out of the magnet, and then its collider stays on.
  Control(stays).isDisableWhenTakeMagnet = false;
  engine::Entity* pulled = Drop(std::string(StringConst::TAG_EXP), {-2, 2, 0});
  Post(EventID::CHARACTER_TAKE_MAGNET);
  EXPECT_FALSE(ColliderOn(pulled));
  EXPECT_TRUE(ColliderOn(stays));
  Post(EventID::MAGNET_END_EFFECT);
  EXPECT_TRUE(ColliderOn(pulled));
  EXPECT_FALSE(Control(pulled).magnetState);
}

TEST_F(UnablePhysicMovingTest, AReturnedItemIsOffAndDeafUntilSpawnedAgain) {
  engine::Entity* gem = Drop(std::string(StringConst::TAG_EXP), {2, 2, 0});
  pools().Despawn(*gem);
  EXPECT_FALSE(ColliderOn(gem));
  EXPECT_FALSE(Control(gem).isInit);
  // The magnet's end would switch a live item's collider on; one lying in the pool must not react.
  Post(EventID::MAGNET_END_EFFECT);
  EXPECT_FALSE(ColliderOn(gem));
  engine::Entity* again = Drop(std::string(StringConst::TAG_EXP), {2, 2, 0});
  ASSERT_EQ(again, gem);  // the pool hands the same one out
  EXPECT_TRUE(ColliderOn(again));
  EXPECT_TRUE(Control(again).isInit);
}

}  // namespace
}  // namespace swarmbreak
