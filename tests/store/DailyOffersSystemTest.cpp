/*
 * The daily offer shop runs here against a store in memory, a clock the tests move by hand and
 * analytics that can be read back. Launch installs a pool of possible offers, creates the
 * component and plays one frame, after which the drawn list can be inspected. The tests then buy,
 * reload, spoil stored values or change the day, and compare the list, the profile and the store.
 * Services, pool and game data are static, so the fixture sets them before each test and takes
 * them away afterwards.
 */
#include "store/DailyOffersSystem.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <set>

#include "common/GameConfigData.h"
#include "engine/core/Entity.h"
#include "engine/platform/ManualWallClock.h"
#include "engine/platform/MemoryAnalytics.h"
#include "engine/storage/MemoryStore.h"
#include "progression/GameData.h"
#include "tests/support/TestWorld.h"

namespace swarmbreak {
namespace {

// The game's own equipment records, a profile in memory and a clock at
// 20:15 local time.
class DailyOffersWorld : public engine::testing::TestWorld {
 protected:
  DailyOffersWorld() {
    // Both objects are shared statics, so they are reset before the new sources are named.
    // Instance() comes last because it has to find this test's store and content.
    GameConfigData::Reset();
    GameData::Reset();
    GameData::UseSources({&store, &clock, SWARMBREAK_CONTENT_DIR});
    GameData::Instance();
    DailyOffersSystem::UseServices(&store, &clock, &analytics);
  }
  ~DailyOffersWorld() override {
    // The statics hold pointers to members of this fixture, which die right after this body.
    // Clearing them keeps the next test from reaching a dead store or clock.
    DailyOffersSystem::UseServices(nullptr, nullptr, nullptr);
    DailyOffersSystem::UsePool({});
    GameData::UseSources({});
  }

  // The first entry is a real equipment record (sandals); the others name none.
  std::vector<OfferItem> Pool(int size) const {
    const char* ids[] = {"393b06b9-619f-5c78-94ec-23e513f6666e"};
    std::vector<OfferItem> pool;
    // Prices rise by one so that offers can be told apart: Pool(3) holds the sandals at 100,
    // offer1 at 101 and offer2 at 102.
    for (int i = 0; i < size; ++i)
      pool.push_back({i == 0 ? ids[0] : "offer" + std::to_string(i), OfferItem::ItemType::Equipment, Currency::GOLD,
                      100 + i, "", ""});
    return pool;
  }
  DailyOffersSystem* Launch(std::vector<OfferItem> pool) {
    // The pool has to be in place before the component exists, because its first frame draws from
    // it.
    DailyOffersSystem::UsePool(std::move(pool));
    engine::Entity* e = world.CreateEntity("DailyOffersSystem");
    DailyOffersSystem* system = e->AddComponent<DailyOffersSystem>();
    Frames(1);
    return system;
  }
  PlayerSaveData& Profile() { return GameData::Instance()->playerData->saveData; }

  engine::MemoryStore store;
  engine::ManualWallClock clock{1'766'693'700'000};  // 2025-12-25 20:15 UTC
  engine::MemoryAnalytics analytics{clock};
};

std::set<std::string> Ids(const std::vector<OfferItem>& offers) {
  std::set<std::string> ids;
  // A set folds repeated ids together, so a set as large as its list proves that no offer was
  // drawn twice.
  for (const OfferItem& offer : offers) ids.insert(offer.itemId);
  return ids;
}

TEST_F(DailyOffersWorld, ASmallPoolGivesAllOfItAndALargeOneSixDifferent) {
  DailyOffersSystem* system = Launch(Pool(3));
  EXPECT_EQ(Ids(system->dailyOffers), Ids(Pool(3)));
  // The running component gets the larger pool directly, and the ad refresh draws from it within
  // the same day.
  system->predefinedPool = Pool(10);
  system->RefreshOffersWithAd();
  EXPECT_EQ(system->dailyOffers.size(), 6u);
  EXPECT_EQ(Ids(system->dailyOffers).size(), 6u);
}

TEST_F(DailyOffersWorld, AnEmptyPoolStillOffersTheTestOffers) {
  DailyOffersSystem* system = Launch({});
  EXPECT_EQ(system->dailyOffers.size(), 3u);
}

TEST_F(DailyOffersWorld, ThePurchaseSellsIntoTheBagOnlyWhenThePlayerCanPay) {
  DailyOffersSystem* system = Launch(Pool(1));
  // This is a copy, so the price stays at hand whatever the purchases do to the list.
  const OfferItem offer = system->dailyOffers.front();
  EXPECT_EQ(offer.itemName, "Item/boots_sandals") << "the record's title";
  // The amount added may be negative. With a price of 100 and 250 gold in the profile it is 100 -
  // 1 - 250 = -151, which leaves 99, one short of the price.
  Profile().AddCurrency(Currency::GOLD, offer.priceValue - 1 - Profile().GetNumber(Currency::GOLD));
  const size_t bag = Profile().ListAcquired.size();

  EXPECT_FALSE(system->PurchaseItem(0));
  EXPECT_EQ(Profile().GetNumber(Currency::GOLD), offer.priceValue - 1);
  EXPECT_EQ(Profile().ListAcquired.size(), bag);

  Profile().AddCurrency(Currency::GOLD, 1);
  EXPECT_TRUE(system->PurchaseItem(0));
  EXPECT_EQ(Profile().GetNumber(Currency::GOLD), 0);
  EXPECT_EQ(Profile().ListAcquired.size(), bag + 1);
  EXPECT_FALSE(system->PurchaseItem(1)) << "no such offer";
  // Three of the calls above asked to buy, but only the one that succeeded left an event.
  ASSERT_EQ(analytics.Events().size(), 1u);
  EXPECT_EQ(analytics.Events()[0].name, "ITEM_PURCHASED");
}

TEST_F(DailyOffersWorld, AnOfferThatCannotBeSoldIsNeverDrawnAndOneThatNoLongerReadsIsDrawnAnew) {
  std::vector<OfferItem> pool = Pool(2);
  pool[0].priceValue = std::numeric_limits<int32_t>::max();
  // The sum is made in 64 bits because 2147483648 does not fit in 32. The pair marks the limit:
  // the first price can still be sold, the second cannot.
  pool[1].priceValue = int64_t{std::numeric_limits<int32_t>::max()} + 1;
  DailyOffersSystem* system = Launch(pool);
  ASSERT_EQ(system->dailyOffers.size(), 1u);

  system->LoadOffers();  // the same day: read back from the store
  ASSERT_EQ(system->dailyOffers.size(), 1u);
  EXPECT_EQ(system->dailyOffers[0].priceValue, std::numeric_limits<int32_t>::max());

  store.SetText("DailyOffer_ItemId_0", "");
  // A price below zero makes the stored offer unusable. Only pool[0] can replace it, so finding
  // 2147483647 in the store again shows that the new draw was also written back.
  store.SetInt("DailyOffer_Price_0", -5);
  system->LoadOffers();
  ASSERT_EQ(system->dailyOffers.size(), 1u);
  EXPECT_EQ(store.GetInt("DailyOffer_Price_0"), std::numeric_limits<int32_t>::max());
}

TEST_F(DailyOffersWorld, ANewDayDrawsANewList) {
  DailyOffersSystem* system = Launch(Pool(10));
  const std::string drawn = store.GetText("DailyOfferDate");
  // Four hours after 20:15 is 00:15 on the 26th.
  clock.Advance(std::chrono::hours(4));  // past local midnight
  system->LoadOffers();
  // Only the first ten characters count, the length of a date such as 2025-12-25, so a later hour
  // of the same day would not pass.
  EXPECT_NE(store.GetText("DailyOfferDate").substr(0, 10), drawn.substr(0, 10));
}

TEST_F(DailyOffersWorld, OnlyTheCrystalPacksGrantGems) {
  DailyOffersSystem* system = Launch(Pool(1));
  const int64_t gems = Profile().GetNumber(Currency::GEM);
  // 20000 matches no pack and must change nothing, while 15000 is a pack and adds exactly that
  // many gems.
  system->PurchaseCrystals(20000);
  EXPECT_EQ(Profile().GetNumber(Currency::GEM), gems);
  system->PurchaseCrystals(15000);
  EXPECT_EQ(Profile().GetNumber(Currency::GEM), gems + 15000);
}

}  // namespace
}  // namespace swarmbreak
