#include <gtest/gtest.h>

#include <memory>

#include "engine/platform/ScriptedPurchaseService.h"
#include "engine/storage/SqliteStore.h"
#include "progression/ShopStaticData.h"
#include "store/PackageSale.h"
#include "store/Purchaser.h"
#include "tests/store/StarterPackageFixture.h"
#include "tests/support/KillAtStep.h"

namespace swarmbreak {
namespace {

class PackagePurchaseKilledTest : public testing::StarterPackageTest {
 protected:
  // One launch of the game over the profile folder, the store's products wired in.
  struct Launch {
    Launch(PackagePurchaseKilledTest& test, const std::filesystem::path& folder)
        : disk(folder),
          ledger(disk.SharedDatabase()),
          profile(test.Load(disk)),
          purchases({{"starter", "1.99"}}, ledger, test.clock),
          purchaser(*profile, disk, &test.shop),
          package(*test.shop.Packages().at(0)) {
      purchases.SetListener(&purchaser);
    }
    bool Bought() { return PackageSale(*profile, disk).IsBought(package); }
    engine::SqliteStore disk;
    engine::PurchaseLedger ledger;
    std::unique_ptr<PlayerSaveData> profile;
    engine::ScriptedPurchaseService purchases;
    Purchaser purchaser;
    const PackageShopData& package;
  };
};

// A player buys the starter package and the game is killed at one step of
// it, for every step in turn, then started again (twice): the gems, the sword
// and the one-time mark arrive together, once, or (killed before the payment
// is on record) not at all.
TEST_F(PackagePurchaseKilledTest, APackageBoughtByAGameKilledAtAnyStepIsGrantedWholeAndOnce) {
  for (int step = 1;; ++step) {
    ASSERT_LT(step, 200) << "the purchase never ran to its end";
    SCOPED_TRACE("killed at step " + std::to_string(step));
    engine::test::TempFolder folder;
    int64_t gems = 0;
    size_t bag = 0;
    {
      Launch fresh(*this, folder.Path());
      fresh.profile->SavePlayerData();
      gems = fresh.profile->GetNumber(Currency::GEM);
      bag = fresh.profile->ListAcquired.size();
    }
    const engine::testing::ChildEnd end = engine::testing::PlayKilledAtStep(step, [&](engine::testing::KillAtStep& killer) {
      Launch game(*this, folder.Path());
      killer.Watch(game.disk.SharedDatabase().Connection());
      game.purchases.Purchase("starter");
      game.purchases.Update();
    });
    ASSERT_NE(end, engine::testing::ChildEnd::Failed);
    const bool killed = end == engine::testing::ChildEnd::Killed;

    bool granted = false;
    for (int launch = 0; launch < 2; ++launch) {
      Launch next(*this, folder.Path());
      next.purchases.ReplayPending();
      granted = next.Bought();
      EXPECT_EQ(next.profile->GetNumber(Currency::GEM), gems + (granted ? 70 : 0)) << "launch " << launch;
      EXPECT_EQ(next.profile->ListAcquired.size(), bag + (granted ? 1 : 0)) << "launch " << launch;
      EXPECT_TRUE(next.ledger.Pending().empty());
    }
    if (!killed) {
      EXPECT_TRUE(granted) << "a purchase that ran to its end is granted";
      break;
    }
  }
}

}  // namespace
}  // namespace swarmbreak
