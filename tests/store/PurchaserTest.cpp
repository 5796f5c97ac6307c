/*
 * Real-money purchases are followed from the scripted shop through the purchase ledger to the
 * Purchaser, which grants gems or a package to the profile. A Launch stands for one run of the
 * game over a folder on disk, so making a second one over the same folder plays a restart.
 * Purchase starts a payment, Update delivers its result, and ReplayPending hands over payments
 * recorded but not yet granted. The tests check that a grant happens once, however many launches
 * follow.
 */
#include "store/Purchaser.h"

#include <gtest/gtest.h>

#include <memory>
#include <tuple>

#include "engine/platform/ScriptedPurchaseService.h"
#include "engine/storage/SqliteStore.h"
#include "progression/ShopStaticData.h"
#include "store/PackageSale.h"
#include "tests/store/StarterPackageFixture.h"

namespace swarmbreak {
namespace {

// The shop sells all four, but they are granted differently: two are gem packs, the starter is a
// package, and the vip product gives no gems.
const std::vector<engine::Product> kCatalogue = {
    {"gem.package.1", "0.99"}, {"gem.package.3", "4.99"}, {"swarmbreak.vip", "9.99"}, {"starter", "1.99"}};

class PurchaserTest : public testing::StarterPackageTest {
 protected:
  // One launch of the game over the profile folder, the gem packs wired in.
  struct Launch {
    Launch(PurchaserTest& test, const std::filesystem::path& folder)
        : disk(folder),
          ledger(disk.SharedDatabase()),
          profile(test.Load(disk)),
          purchases(kCatalogue, ledger, test.clock),
          purchaser(*profile, disk, &test.shop),
          shop(&test.shop) {
      // The listener is set in the body because the purchaser is built after the purchases and
      // does not exist before.
      purchases.SetListener(&purchaser);
    }
    int64_t Gems() { return profile->GetNumber(Currency::GEM); }
    bool StarterBought() { return PackageSale(*profile, disk).IsBought(*shop->Packages().at(0)); }
    // Members are built in the order declared here and destroyed in reverse. The ledger needs the
    // open database, the profile is read from disk, and the purchaser needs both profile and disk,
    // so this order must be kept.
    engine::SqliteStore disk;
    engine::PurchaseLedger ledger;
    std::unique_ptr<PlayerSaveData> profile;
    engine::ScriptedPurchaseService purchases;
    Purchaser purchaser;
    const ShopStaticData* shop = nullptr;
  };

  // The folder belongs to the test and not to a Launch, so that several launches can share it.
  engine::test::TempFolder folder;
};

TEST_F(PurchaserTest, EachGemPackGivesItsGemsOnceAndOtherProductsNothing) {
  Launch game(*this, folder.Path());
  const int64_t start = game.Gems();
  game.purchases.Purchase("gem.package.3");
  game.purchases.Update();
  EXPECT_EQ(game.Gems(), start + 1000);

  game.purchases.Purchase("swarmbreak.vip");  // sold by the store, but no gem pack
  game.purchases.Purchase("gem.package.7");   // unknown to the store
  game.purchases.Update();
  EXPECT_EQ(game.Gems(), start + 1000);

  // The outcome stays set for the purchases that follow, so this payment fails and must bring no
  // gems.
  game.purchases.SetOutcome(engine::PurchaseOutcome::Fail);
  game.purchases.Purchase("gem.package.1");
  game.purchases.Update();
  EXPECT_EQ(game.Gems(), start + 1000);

  // The gems are on disk, and the next start grants nothing more.
  Launch next(*this, folder.Path());
  // The earlier purchase was settled when it was granted, so the replay finds nothing to add:
  // start + 1000, not start + 2000.
  next.purchases.ReplayPending();
  EXPECT_EQ(next.Gems(), start + 1000);
}

TEST_F(PurchaserTest, APackageIsGrantedOnceWithItsOneTimeMark) {
  Launch game(*this, folder.Path());
  const int64_t start = game.Gems();
  const size_t bag = game.profile->ListAcquired.size();
  // It keeps the outcomes in the order they were told, so a missing, repeated or swapped notice
  // fails the comparison below.
  std::vector<std::pair<std::string, bool>> told;
  game.purchaser.OnOutcome([&](const std::string& id, bool granted) { told.emplace_back(id, granted); });
  game.purchases.Purchase("starter");
  game.purchases.Update();
  EXPECT_EQ(game.Gems(), start + 70);
  EXPECT_EQ(game.profile->ListAcquired.size(), bag + 1);
  EXPECT_TRUE(game.StarterBought());
  // A declined payment is also told to the screen, as not granted, and leaves the gems at start +
  // 70.
  game.purchases.SetOutcome(engine::PurchaseOutcome::Decline);
  game.purchases.Purchase("starter");
  game.purchases.Update();
  EXPECT_EQ(told, (std::vector<std::pair<std::string, bool>>{{"starter", true}, {"starter", false}}));
  EXPECT_EQ(game.Gems(), start + 70);
}

// The payment is on record, then the game dies before the grant: the next
// start grants it, and the one after grants nothing more.
TEST_F(PurchaserTest, APaidProductWhoseGrantNeverRanIsGrantedAtTheNextStartOnce) {
  // Each row gives a product, its gems and the number of items it adds to the bag: a gem pack adds
  // none, the starter package one.
  for (const auto& [product, gems, bagged] : {std::tuple{"gem.package.3", 1000, 0}, std::tuple{"starter", 70, 1}}) {
    SCOPED_TRACE(product);
    engine::test::TempFolder disk;
    int64_t start = 0;
    size_t bag = 0;
    {
      Launch game(*this, disk.Path());
      start = game.Gems();
      bag = game.profile->ListAcquired.size();
      game.profile->SavePlayerData();
      // Writing straight to the ledger skips the shop's own delivery, so the purchaser never hears
      // of the payment. The end of this block then closes the game with the grant still owed.
      ASSERT_TRUE(game.ledger.RecordPending(product, clock.UtcMilliseconds()));
    }
    // The first launch grants the payment and clears it from the ledger. The second must find the
    // same totals, for example start + 1000 both times for the gem pack.
    for (int launch = 0; launch < 2; ++launch) {
      Launch next(*this, disk.Path());
      next.purchases.ReplayPending();
      EXPECT_EQ(next.Gems(), start + gems) << "launch " << launch;
      EXPECT_EQ(next.profile->ListAcquired.size(), bag + bagged) << "launch " << launch;
      EXPECT_TRUE(next.ledger.Pending().empty());
    }
  }
}

}  // namespace
}  // namespace swarmbreak
