#include <gtest/gtest.h>

#include <vector>

#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/TestWorld.h"

namespace engine {
namespace {

class TweenAllocations : public testing::TestWorld {
 protected:
  static constexpr int kGems = 2000;

  void SetUp() override {
    for (int i = 0; i < kGems; ++i) gems.push_back(world.CreateEntity("gem"));
  }
  void StartHops() {
    for (Entity* gem : gems)
      Tweens::Jump(gem->transform(), {1, 0, 0}, 0.5f, 1, 0.4f).SetEase(Ease::OutQuad).SetId(7).OnComplete([this, gem] {
        ++landed;
        gem->transform().SetLocalScale({1, 1, 1});
      });
  }

  std::vector<Entity*> gems;
  int landed = 0;
};

TEST_F(TweenAllocations, ThousandsOfTweensPlayAndAreStartedAgainWithoutAllocating) {
  testing::AllocationCounter setup;
  StartHops();
  world.Frame(0.01);
  ASSERT_GT(setup.count(), 0);  // the counter is live: setting up allocated

  testing::AllocationCounter allocations;
  Advance(0.5);  // every hop plays to its end and calls back
  EXPECT_EQ(landed, kGems);
  StartHops();   // into the recycled slots
  Advance(0.2);
  Tweens::Kill(7);
  EXPECT_EQ(allocations.count(), 0);
}

}  // namespace
}  // namespace engine
