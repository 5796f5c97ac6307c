/*
 * Tests when and where gift boxes drop, by moving the run clock and counting the boxes in the item
 * pool. The schedule follows the run's play time, not world time, so whatever holds that clock
 * also holds the boxes.
 */
#include "battle/GiftBoxSpawner.h"

#include <cmath>

#include <gtest/gtest.h>

#include "tests/battle/SpawnerManagerFixture.h"

namespace swarmbreak {
namespace {

class GiftBoxSpawnerTest : public testing::SpawnerWorld {
 protected:
  GiftBoxSpawnerTest() {
    GameDynamicData::CurGameMode = GameMode::DAILY_QUEST;  // no waves in the way
    gifts = world.CreateEntity("GiftBoxSpawner")->AddComponent<GiftBoxSpawner>();
    gifts->prefabBox = engine::TemplateRef("Fixture/EmptyBox");
    Frames(1);  // the spawner finds the hero
  }
  size_t Boxes() { return pools().Spawned(StringConst::POOL_ITEM_NAME).size(); }
  // Jumps the run clock ahead, as a long stretch of play would.
  void SkipTo(float seconds) {
    // Only the run clock jumps; the single frame then lets the spawner notice it.
    manager->TotalTimePlay = seconds;
    Frames(1);
  }

  GiftBoxSpawner* gifts = nullptr;
};

TEST_F(GiftBoxSpawnerTest, TheFirstBoxComesAfterEightySecondsThenOneEveryTwenty) {
  SkipTo(79.9f);
  EXPECT_EQ(Boxes(), 0u);
  SkipTo(80.1f);
  ASSERT_EQ(Boxes(), 1u);
  const engine::Vec3 at = pools().Spawned(StringConst::POOL_ITEM_NAME)[0]->transform().position();
  const float r = std::hypot(at.x - HeroAt.x, at.y - HeroAt.y);
  // Boxes land in a ring 20 to 25 units from the hero, with a small allowance for float rounding.
  EXPECT_GE(r, 20.0f - 1e-3f);
  EXPECT_LE(r, 25.0f + 1e-3f);

  SkipTo(100.0f);
  EXPECT_EQ(Boxes(), 1u);
  SkipTo(100.2f);
  EXPECT_EQ(Boxes(), 2u);
}

TEST_F(GiftBoxSpawnerTest, ABossFightHoldsTheNextBoxWithTheRunClock) {
  SkipTo(80.1f);
  ASSERT_EQ(Boxes(), 1u);
  // Five seconds short of the next drop at 100. The 30 s of boss fight would pass it if the run
  // clock kept going, and the 5.3 s afterwards just do.
  manager->TotalTimePlay = 95;
  manager->IsCombatBoss = [] { return true; };
  Advance(30.0);
  EXPECT_EQ(Boxes(), 1u);
  manager->IsCombatBoss = [] { return false; };
  Advance(5.3);
  EXPECT_EQ(Boxes(), 2u);
}

TEST_F(GiftBoxSpawnerTest, EachDropBringsCountBoxes) {
  gifts->Count = 3;
  SkipTo(80.1f);
  EXPECT_EQ(Boxes(), 3u);
}

}  // namespace
}  // namespace swarmbreak
