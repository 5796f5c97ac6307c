/*
 * Gacha boxes are sold here to a profile with exactly 1000 gems, from content the fixture writes
 * into a temporary folder. A sale must take the price, fill the bag and save as one step, or
 * change nothing at all. The same sale object also hands out the free box, whose next time is kept
 * in the store under a key and judged by the clock. Each test therefore checks the outcome
 * together with the gems and the bag.
 */
#include "store/GachaBoxSale.h"

#include <gtest/gtest.h>

#include <fstream>

#include "common/GameConfigData.h"
#include "engine/platform/ManualWallClock.h"
#include "engine/storage/MemoryStore.h"
#include "progression/GameData.h"
#include "progression/GameDynamicData.h"
#include "tests/progression/PlayerSaveDataFixture.h"
#include "tests/support/TestWorld.h"

namespace swarmbreak {
namespace {

// This is in seconds, while the clock counts milliseconds, hence the factor of 1000 wherever it is
// used.
constexpr int64_t kDecember24At10 = 1'798'106'400;  // 2026-12-24 10:00:00 UTC
constexpr std::string_view kFreeBoxKey = "free-box";

// A profile with a premium pool over one sword, and its box for 100 gems or
// 900 for ten.
class GachaBoxSaleTest : public engine::testing::TestWorld {
 protected:
  GachaBoxSaleTest() : clock(kDecember24At10 * 1000) {
    GameConfigData::Reset();
    GameData::Reset();
    // The records have to be on disk before GameData is pointed at the folder and loads them.
    testing::WriteTwoEquipments(content.Path());
    const auto folder = content.Path() / "GameData" / "System" / "Gacha";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "premium.json") << R"({"kind": "GachaEquipmentSystemData", "id": "pool",
      "gachaType": "PREMIUM", "rarityData": [{"point": 1, "rarity": "Rare"}], "equipments": ["sword-id"]})";
    // The only rarity has weight 0, so the weights add up to nothing and no item can be drawn from
    // this pool.
    std::ofstream(folder / "common.json") << R"({"kind": "GachaEquipmentSystemData", "id": "broken",
      "gachaType": "COMMON", "rarityData": [{"point": 0, "rarity": "Rare"}], "equipments": ["sword-id"]})";
    GameData::UseSources({&store, &clock, content.Path()});
    // GameData owns the profile and this is only a borrowed pointer, good until GameData is next
    // reset.
    player = GameData::Instance()->playerData.get();
    // The balance is assigned instead of added to, so the sums in the tests start from exactly
    // 1000.
    player->saveData.DictCurrency[Currency::GEM] = 1000;
    box.gachaType = GachaType::PREMIUM;
    box.currencyPrice = box.currencyPrice2 = Currency::GEM;
    box.currencyValue = 100;
    box.isSecondOption = true;
    box.currencyValue2 = 900;
  }
  // The sources refer to the store, clock and folder of this fixture, so they are dropped before
  // those are destroyed.
  ~GachaBoxSaleTest() override { GameData::UseSources({}); }

  size_t BagSize() const { return player->saveData.ListAcquired.size(); }

  engine::MemoryStore store;
  engine::ManualWallClock clock;
  engine::test::TempFolder content;
  PlayerData* player = nullptr;
  ItemGachaShopData box;
};

TEST_F(GachaBoxSaleTest, TenBoxesTakeTheirPriceAndFillTheBagInOneSave) {
  GachaBoxSale sale(*player, store, clock);
  const size_t before = BagSize();
  // The second option costs 900 for all ten boxes, not for each, so 1000 gems become 100.
  ASSERT_EQ(sale.Buy(box, GachaBoxSale::Option::Ten), GachaBoxSale::Outcome::Opened);
  EXPECT_EQ(player->GetCurrencyValue(Currency::GEM), 100);
  EXPECT_EQ(BagSize(), before + 10);
  // The ten items are also left in a shared list beside the pool's type, apart from the bag
  // itself.
  EXPECT_EQ(GameDynamicData::cachedUserEquipmentCollected.size(), 10u);
  EXPECT_EQ(GameDynamicData::curGachaType, GachaType::PREMIUM);

  // What reached the store is the profile after the sale, price and items both.
  PlayerSaveData reread(store, clock, *GameConfigData::Instance(), nullptr, nullptr);
  EXPECT_EQ(reread.GetNumber(Currency::GEM), 100);
  EXPECT_EQ(reread.ListAcquired.size(), before + 10);

  // Another ten cannot be paid for: nothing is taken or given.
  EXPECT_EQ(sale.Buy(box, GachaBoxSale::Option::Ten), GachaBoxSale::Outcome::NotEnough);
  EXPECT_EQ(player->GetCurrencyValue(Currency::GEM), 100);
  EXPECT_EQ(BagSize(), before + 10);
}

TEST_F(GachaBoxSaleTest, BrokenBoxesAreRefusedWithNothingTaken) {
  GachaBoxSale sale(*player, store, clock);
  const size_t before = BagSize();
  ItemGachaShopData negative = box;
  // A negative price would pay the player 100 gems for opening a box, so it has to be refused and
  // not merely found affordable.
  negative.currencyValue = -100;
  ItemGachaShopData broken = box;
  broken.gachaType = GachaType::COMMON;  // its weights are all 0
  ItemGachaShopData singleOnly = box;
  // The second price is still filled in. The flag alone must keep ten boxes from being sold.
  singleOnly.isSecondOption = false;
  for (const auto& [record, option] : {std::pair{negative, GachaBoxSale::Option::One},
                                       std::pair{broken, GachaBoxSale::Option::One},
                                       std::pair{singleOnly, GachaBoxSale::Option::Ten}}) {
    EXPECT_EQ(sale.Buy(record, option), GachaBoxSale::Outcome::Refused);
    // The three cases share one profile, so a gem taken or an item given by an earlier case would
    // show in the later ones too.
    EXPECT_EQ(player->GetCurrencyValue(Currency::GEM), 1000);
    EXPECT_EQ(BagSize(), before);
  }
}

TEST_F(GachaBoxSaleTest, TheFreeBoxTakenAt10IsOfferedAgainFrom9TheNextDay) {
  GachaBoxSale sale(*player, store, clock);
  const size_t before = BagSize();
  // Nothing is stored under the key yet, and that counts as available.
  ASSERT_TRUE(sale.IsFreeBoxAvailable(kFreeBoxKey));
  ASSERT_EQ(sale.TakeFreeBox(box, kFreeBoxKey), GachaBoxSale::Outcome::Opened);
  EXPECT_EQ(player->GetCurrencyValue(Currency::GEM), 1000);  // free
  EXPECT_EQ(BagSize(), before + 1);

  EXPECT_FALSE(sale.IsFreeBoxAvailable(kFreeBoxKey));
  // The refusal must come from TakeFreeBox itself, even when the caller did not ask first whether
  // the box is available.
  EXPECT_EQ(sale.TakeFreeBox(box, kFreeBoxKey), GachaBoxSale::Outcome::Refused);
  EXPECT_EQ(BagSize(), before + 1);

  // 10:00 plus 23 hours is 09:00 the next day, and one second less is the last moment the box is
  // withheld. The wait thus ends at a set hour and is shorter than a full day.
  clock.SetUtcMilliseconds((kDecember24At10 + 23 * 3600 - 1) * 1000);  // 08:59:59 the next day
  EXPECT_FALSE(sale.IsFreeBoxAvailable(kFreeBoxKey));
  clock.SetUtcMilliseconds((kDecember24At10 + 23 * 3600) * 1000);  // 09:00:00
  EXPECT_TRUE(sale.IsFreeBoxAvailable(kFreeBoxKey));
}

TEST_F(GachaBoxSaleTest, AnUnreadableFreeBoxTimeOffersTheBox) {
  // A text that is no time must not lock the player out of the box for good, so it is treated like
  // a missing one.
  store.SetText(kFreeBoxKey, "tomorrow");
  EXPECT_TRUE(GachaBoxSale(*player, store, clock).IsFreeBoxAvailable(kFreeBoxKey));
}

}  // namespace
}  // namespace swarmbreak
