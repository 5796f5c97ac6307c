/*
 * Tests how the GameData root comes into being: Instance() yields a root whose catalogue and
 * profile come from the given sources, and a second GameData component gives way to it. The
 * fixture sets the sources first, because the root reads them when it is built.
 */
#include <gtest/gtest.h>

#include "common/GameConfigData.h"
#include "engine/platform/ManualWallClock.h"
#include "engine/storage/MemoryStore.h"
#include "progression/GameData.h"
#include "progression/PrefsKey.h"
#include "tests/progression/PlayerSaveDataFixture.h"
#include "tests/support/TestWorld.h"

namespace swarmbreak {
namespace {

class GameDataTest : public engine::testing::TestWorld {
 protected:
  GameDataTest() : clock(1'750'000'000'000) {
    GameConfigData::Reset();
    GameData::Reset();
    testing::WriteTwoEquipments(content.Path());
    // Stored before the root is built; 6 differs from the starting level of 1, so it shows that
    // this store was read.
    store.SetInt(PrefsKey::PLAYER_ACCOUNT_LEVEL, 6);
    GameData::UseSources({&store, &clock, content.Path()});
  }
  ~GameDataTest() override { GameData::UseSources({}); }

  engine::MemoryStore store;
  engine::ManualWallClock clock;
  engine::test::TempFolder content;
};

TEST_F(GameDataTest, TheRootBuildsTheCatalogueThenTheProfileAndOutlivesSceneLoads) {
  GameData* root = GameData::Instance();
  ASSERT_NE(root, nullptr);
  ASSERT_NE(root->staticData, nullptr);
  ASSERT_NE(root->playerData, nullptr);
  EXPECT_TRUE(root->entity().survivesSceneLoad());
  EXPECT_EQ(root->playerData->saveData.AccountLevel, 6);  // read from the given store
  // The profile draws from the catalogue it was built after.
  root->playerData->AddCurrency(Currency::RANDOM_EQUIPMENT, 1);
  ASSERT_EQ(root->playerData->saveData.ListAcquired.size(), 1u);
  EXPECT_EQ(root->playerData->saveData.ListAcquired[0]->itemId, "sword-id");
  // The starting gold is exactly 1000000 and the check is inclusive.
  EXPECT_TRUE(root->playerData->CheckEnoughCurrency(Currency::GOLD, 1000000));
  EXPECT_FALSE(root->playerData->CheckEnoughCurrency(Currency::GOLD, 1000001));
}

TEST_F(GameDataTest, ASecondCopyRemovesItselfAndLeavesTheFirstAlone) {
  GameData* first = GameData::Instance();
  first->playerData->AddCurrency(Currency::GEM, 1);

  engine::Entity* copyEntity = world.CreateEntity("AnotherGameData");
  GameData* copy = copyEntity->AddComponent<GameData>();
  // Taken while the entity exists: once it is destroyed the raw pointer would dangle, but the
  // reference can still be resolved, to null.
  const engine::EntityRef copyRef = copyEntity->ref();
  EXPECT_EQ(copy->playerData, nullptr);  // never loads a second profile
  EXPECT_FALSE(copyEntity->activeSelf());
  Frames(2);
  EXPECT_EQ(world.Resolve(copyRef), nullptr);

  EXPECT_EQ(GameData::Instance(), first);
  // 10000 starting gems plus the one added before the copy appeared, so the first profile was
  // neither replaced nor reloaded.
  EXPECT_EQ(first->playerData->GetCurrencyValue(Currency::GEM), 10001);
}

}  // namespace
}  // namespace swarmbreak
