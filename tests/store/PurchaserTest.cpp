#include "store/Purchaser.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/platform/ScriptedPurchaseService.h"
#include "engine/storage/SqliteStore.h"
#include "tests/progression/PlayerSaveDataFixture.h"

namespace swarmbreak {
namespace {

const std::vector<engine::Product> kCatalogue = {
    {"gem.package.1", "0.99"}, {"gem.package.3", "4.99"}, {"swarmbreak.vip", "9.99"}};

class PurchaserTest : public testing::ProfileTest {
 protected:
  // One launch of the game over the profile folder, the gem packs wired in.
  struct Launch {
    Launch(PurchaserTest& test, const std::filesystem::path& folder)
        : disk(folder),
          ledger(disk.SharedDatabase()),
          profile(test.Load(disk)),
          purchases(kCatalogue, ledger, test.clock),
          purchaser(*profile) {
      purchases.SetListener(&purchaser);
    }
    int64_t Gems() { return profile->GetNumber(Currency::GEM); }
    engine::SqliteStore disk;
    engine::PurchaseLedger ledger;
    std::unique_ptr<PlayerSaveData> profile;
    engine::ScriptedPurchaseService purchases;
    Purchaser purchaser;
  };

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

  game.purchases.SetOutcome(engine::PurchaseOutcome::Fail);
  game.purchases.Purchase("gem.package.1");
  game.purchases.Update();
  EXPECT_EQ(game.Gems(), start + 1000);

  // The gems are on disk, and the next start grants nothing more.
  Launch next(*this, folder.Path());
  next.purchases.ReplayPending();
  EXPECT_EQ(next.Gems(), start + 1000);
}

TEST_F(PurchaserTest, APaidPackWhoseGrantNeverRanIsGrantedAtTheNextStartOnce) {
  int64_t start = 0;
  {
    Launch game(*this, folder.Path());
    start = game.Gems();
    game.profile->SavePlayerData();
    // The payment is on record, then the game dies before the grant.
    ASSERT_TRUE(game.ledger.RecordPending("gem.package.3", clock.UtcMilliseconds()));
  }
  for (int launch = 0; launch < 2; ++launch) {
    Launch next(*this, folder.Path());
    next.purchases.ReplayPending();
    EXPECT_EQ(next.Gems(), start + 1000) << "launch " << launch;
    EXPECT_TRUE(next.ledger.Pending().empty());
  }
}

}  // namespace
}  // namespace swarmbreak
