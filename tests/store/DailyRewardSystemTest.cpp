/*
 * The daily deals are tested through restarts: each Relaunch destroys the component and makes a
 * new one over the same store and clock, so whatever survives must have been stored. Moving the
 * clock decides whether the new component reads the stored deals or draws others. Drawn deals are
 * random, so the tests check ranges, or compare with a copy kept from before, instead of fixed
 * values.
 */
#include "store/DailyRewardSystem.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <limits>

#include "common/GameConfigData.h"
#include "engine/core/Entity.h"
#include "engine/platform/ManualWallClock.h"
#include "engine/storage/MemoryStore.h"
#include "progression/GameData.h"
#include "tests/support/TestWorld.h"

namespace swarmbreak {
namespace {

// A profile in memory and a clock at 20:15 local time.
class DailyRewardWorld : public engine::testing::TestWorld {
 protected:
  DailyRewardWorld() {
    GameConfigData::Reset();
    GameData::Reset();
    GameData::UseSources({&store, &clock, SWARMBREAK_CONTENT_DIR});
    // Instance() follows the reset and the new sources, so the profile comes from this test's
    // empty store and not from an earlier test.
    GameData::Instance();
    DailyRewardSystem::UseServices(&store, &clock);
  }
  ~DailyRewardWorld() override {
    // The static services point at the store and clock below, which are destroyed after this body.
    DailyRewardSystem::UseServices(nullptr, nullptr);
    GameData::UseSources({});
  }

  DailyRewardSystem* Launch() {
    DailyRewardSystem* system = world.CreateEntity("DailyRewardSystem")->AddComponent<DailyRewardSystem>();
    // The deals are loaded or drawn during this frame, so callers may read them as soon as Launch
    // returns.
    Frames(1);
    return system;
  }
  // A new launch of the game on the same profile.
  DailyRewardSystem* Relaunch(DailyRewardSystem* old) {
    // The frame after this lets the old component go before its successor starts. The pointer
    // passed in is dead from then on, so callers must carry on with the returned one.
    world.Destroy(&old->entity());
    Frames(1);
    return Launch();
  }
  PlayerSaveData& Profile() { return GameData::Instance()->playerData->saveData; }

  engine::MemoryStore store;
  engine::ManualWallClock clock{1'766'693'700'000};  // 2025-12-25 20:15 UTC
};

// Order matters here: the same deals in other slots count as different, since each slot is stored
// under its own number.
bool SameDeals(const std::vector<RewardItem>& a, const std::vector<RewardItem>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (a[i].itemId != b[i].itemId || a[i].rarity != b[i].rarity || a[i].priceCurrency != b[i].priceCurrency ||
        a[i].priceValue != b[i].priceValue)
      return false;
  return true;
}

TEST_F(DailyRewardWorld, SixDealsAreDrawnOnceADayAndReadBackUntilTheDayChanges) {
  DailyRewardSystem* system = Launch();
  ASSERT_EQ(system->dailyRewards.size(), 6u);
  for (const RewardItem& deal : system->dailyRewards) {
    EXPECT_GE(deal.itemId, 1);
    EXPECT_LE(deal.itemId, 99);
    EXPECT_TRUE(deal.priceCurrency == Currency::GOLD || deal.priceCurrency == Currency::GEM);
    EXPECT_GE(deal.priceValue, 100);
    EXPECT_LE(deal.priceValue, 4999);
  }
  EXPECT_EQ(store.GetText("DailyRewardDate"), "2025-12-25 20:15:00");
  // The list is copied because Relaunch destroys the component that owns it.
  const std::vector<RewardItem> drawn = system->dailyRewards;

  // It is now 23:15, still the 25th.
  clock.Advance(std::chrono::hours(3));
  system = Relaunch(system);
  EXPECT_TRUE(SameDeals(system->dailyRewards, drawn)) << "the same day reads the stored deals";

  clock.Advance(std::chrono::hours(1));  // past local midnight
  system = Relaunch(system);
  EXPECT_EQ(store.GetText("DailyRewardDate"), "2025-12-26 00:15:00");
  ASSERT_EQ(system->dailyRewards.size(), 6u);

  // From 00:15 back to 22:15 the day before: a stored date that lies in the future also counts as
  // another day, so the deals are drawn again.
  clock.Advance(-std::chrono::hours(2));  // the device clock set back to yesterday
  system = Relaunch(system);
  EXPECT_EQ(store.GetText("DailyRewardDate"), "2025-12-25 22:15:00");
}

TEST_F(DailyRewardWorld, AStoredDealThatNoLongerReadsIsDrawnAnew) {
  struct Case {
    const char* key;
    int64_t value;
  };
  // Each value lies just outside what a deal may hold or names a currency deals are not sold in.
  // The first is 2147483648, one more than a 32-bit price can be, and the last is one below the
  // lowest item id.
  const Case cases[] = {{"DailyReward_Price_2", int64_t{std::numeric_limits<int32_t>::max()} + 1},
                        {"DailyReward_Price_0", -1},
                        {"DailyReward_Currency_4", static_cast<int>(Currency::STAMINA)},
                        {"DailyReward_Rarity_5", 11},
                        {"DailyReward_ItemId_1", 0}};
  DailyRewardSystem* system = Launch();
  for (const Case& c : cases) {
    store.SetInt(c.key, c.value);
    // Five cases move the clock only to 20:15:05, so the day never changes and a new draw can come
    // only from the spoiled value.
    clock.Advance(std::chrono::seconds(1));
    system = Relaunch(system);
    ASSERT_EQ(system->dailyRewards.size(), 6u) << c.key;
    // The new value is random, so all that can be asked is that the bad one is gone.
    EXPECT_NE(store.GetInt(c.key), c.value) << c.key << " is drawn anew";
  }
}

TEST_F(DailyRewardWorld, ADealIsSoldOnlyWhenThePlayerCanPayAndItNamesAnEquipment) {
  DailyRewardSystem* system = Launch();
  RewardItem& deal = system->dailyRewards[0];
  // The currency was drawn too, so the balance is set in whichever one the deal uses, to one less
  // than its price.
  Profile().AddCurrency(deal.priceCurrency, deal.priceValue - 1 - Profile().GetNumber(deal.priceCurrency));
  const size_t bag = Profile().ListAcquired.size();

  EXPECT_FALSE(system->PurchaseItem(0)) << "one short of the price";
  // Six deals have the indexes 0 to 5, so 6 is the first one past the end.
  EXPECT_FALSE(system->PurchaseItem(6));
  EXPECT_FALSE(system->PurchaseItem(-1));
  Profile().AddCurrency(deal.priceCurrency, 1);
  // The balance now equals the price, so money is no longer the obstacle: the deal's numeric id
  // matches no equipment record, and the sale must stop before anything is paid.
  EXPECT_FALSE(system->PurchaseItem(0)) << "the game's equipment is not numbered";
  EXPECT_EQ(Profile().GetNumber(deal.priceCurrency), deal.priceValue) << "nothing sold, nothing paid";
  EXPECT_EQ(Profile().ListAcquired.size(), bag);
}

}  // namespace
}  // namespace swarmbreak
