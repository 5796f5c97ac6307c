/*
 * Lets the automatic shopper loose on a shop with a single box kind and checks how many boxes it
 * opens, what it pays and when the free box comes back. The fixture writes the item, pool and box
 * records to a temporary folder, and GameData reads the game's data from there. Store and clock
 * are shared between GameData and the shopper, so moving the clock is enough to bring a new day.
 */
#include "autoplay/AutoShopper.h"

#include <gtest/gtest.h>

#include <fstream>

#include "common/GameConfigData.h"
#include "engine/platform/ManualWallClock.h"
#include "engine/storage/MemoryStore.h"
#include "progression/GameData.h"
#include "tests/progression/PlayerSaveDataFixture.h"
#include "tests/support/TestWorld.h"

namespace swarmbreak {
namespace {

// A premium box over one sword for 300 gems, or 2,700 for ten.
class AutoShopperTest : public engine::testing::TestWorld {
 protected:
  AutoShopperTest() : clock(1'798'106'400'000) {
    GameConfigData::Reset();
    GameData::Reset();
    testing::WriteTwoEquipments(content.Path());
    const auto pools = content.Path() / "GameData" / "System" / "Gacha";
    const auto boxes = content.Path() / "GameData" / "Shop" / "Gacha";
    std::filesystem::create_directories(pools);
    std::filesystem::create_directories(boxes);
    // One rarity and one sword leave the draw a single outcome, so the test can count boxes
    // without regard to chance.
    std::ofstream(pools / "premium.json") << R"({"kind": "GachaEquipmentSystemData", "gachaType": "PREMIUM",
      "rarityData": [{"point": 1, "rarity": "Rare"}], "equipments": ["sword-id"]})";
    std::ofstream(boxes / "premium.json") << R"({"kind": "ItemGachaShopData", "gachaType": "PREMIUM",
      "currencyPrice": "GEM", "currencyValue": 300, "isSecondOption": true, "currencyPrice2": "GEM",
      "currencyValue2": 2700})";
    // The records above have to be on disk before GameData is pointed at the folder and its
    // instance is fetched.
    GameData::UseSources({&store, &clock, content.Path()});
    data = GameData::Instance();
  }
  ~AutoShopperTest() override { GameData::UseSources({}); }

  // Gives the number of boxes opened, free ones included: 1 + 10 + 2 makes 13.
  int Shop() { return AutoShopper::Shop(*data->playerData, store, clock, *data->staticData); }
  int64_t Gems() { return data->playerData->GetCurrencyValue(Currency::GEM); }

  engine::MemoryStore store;
  engine::ManualWallClock clock;
  engine::test::TempFolder content;
  GameData* data = nullptr;
};

TEST_F(AutoShopperTest, TakesTheFreeBoxThenSpendsTheGemsAboveTheReserve) {
  data->playerData->AddCurrency(Currency::GEM, 3500 - Gems());
  const size_t bag = data->playerData->saveData.ListAcquired.size();
  // The free box, ten for 2,700, then two for 300 each: 200 gems are left.
  EXPECT_EQ(Shop(), 13);
  // 3500 - 2700 = 800, then 500, then 200: the last purchase lands exactly on the reserve, which
  // is allowed.
  EXPECT_EQ(Gems(), AutoShopper::kGemReserve);
  EXPECT_EQ(data->playerData->saveData.ListAcquired.size(), bag + 13);

  // The same day brings no free box, and the reserve is not touched.
  EXPECT_EQ(Shop(), 0);
  clock.Advance(std::chrono::hours(23));
  // 23 hours are enough, so the free box does not wait for a full 24 hours after the last one.
  EXPECT_EQ(Shop(), 1);
  EXPECT_EQ(Gems(), AutoShopper::kGemReserve);
}

}  // namespace
}  // namespace swarmbreak
