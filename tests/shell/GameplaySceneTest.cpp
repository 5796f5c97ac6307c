/*
 * Starts the battle scene's component and checks what it clears from the run before: the skill
 * record and two flags. Both the record, reached through GameData, and the flags are shared state
 * that outlives a test. The fixture therefore sets them up before a test and detaches its own
 * store afterwards.
 */
#include "shell/GameplayScene.h"

#include <gtest/gtest.h>

#include "engine/storage/MemoryStore.h"
#include "progression/GameData.h"
#include "progression/GameDynamicData.h"
#include "progression/PlayerTempData.h"
#include "shell/SoundController.h"
#include "tests/engine/storage/TempFolder.h"
#include "tests/support/TestWorld.h"

namespace swarmbreak {
namespace {

// The battle scene's first component over a game data root with an empty
// catalogue and a profile in memory; the previous run's end still shows.
class GameplaySceneTest : public engine::testing::TestWorld {
 protected:
  GameplaySceneTest() {
    GameData::Reset();
    SoundController::Reset();
    GameData::UseSources({&store, nullptr, content.Path()});
    // Both flags start opposite to what a new battle must give them, so a component that did
    // nothing would fail.
    GameDynamicData::IsSurviveSuccess = true;
    GameDynamicData::IsAvailableRevive = false;
  }
  ~GameplaySceneTest() override {
    // The sources point at this fixture's store, so they are cleared before it is destroyed.
    GameData::UseSources({});
    GameData::Reset();
    SoundController::Reset();
  }
  void StartScene() {
    world.CreateEntity("Scene")->AddComponent<GameplayScene>();
    Frames(1);
  }

  engine::MemoryStore store;
  engine::test::TempFolder content;
};

TEST_F(GameplaySceneTest, ABattleStartsWithAnEmptySkillRecordAndTheReviveAvailable) {
  PlayerTempData& progress = *GameData::Instance()->playerData->tempData;
  // Gives the record something to lose; otherwise level 0 could hold without any clearing.
  progress.LearnSkill(SkillName::PISTOL);
  StartScene();
  EXPECT_EQ(progress.GetLevelSkill(SkillName::PISTOL), 0);
  EXPECT_FALSE(GameDynamicData::IsSurviveSuccess);
  EXPECT_TRUE(GameDynamicData::IsAvailableRevive);
}

TEST_F(GameplaySceneTest, ABattleStartsEvenWithoutPlayerData) {
  GameData::Instance()->playerData.reset();
  StartScene();
  EXPECT_FALSE(GameDynamicData::IsSurviveSuccess);
  EXPECT_TRUE(GameDynamicData::IsAvailableRevive);
}

}  // namespace
}  // namespace swarmbreak
