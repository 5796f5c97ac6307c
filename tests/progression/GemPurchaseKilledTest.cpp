#include <gtest/gtest.h>

#include <memory>

#include "engine/platform/ScriptedPurchaseService.h"
#include "engine/storage/SqliteStore.h"
#include "engine/storage/Statement.h"
#include "tests/progression/PlayerSaveDataFixture.h"
#include "tests/support/KillAtStep.h"

namespace swarmbreak {
namespace {

constexpr int64_t kStartGems = 10000;
constexpr int64_t kPackGems = 150;
const std::vector<engine::Product> kCatalogue = {{"gem.package.1", "0.99"}};

// The game's side of a gem purchase: the pack's gems into the purse, then a
// save of the profile, which commits by itself.
class GemPackGrant : public engine::PurchaseListener {
 public:
  explicit GemPackGrant(PlayerSaveData& profile) : profile_(profile) {}
  void OnPurchaseCompleted(const engine::Product&) override {
    profile_.AddCurrency(Currency::GEM, kPackGems);
    profile_.SavePlayerData();
  }

 private:
  PlayerSaveData& profile_;
};

int64_t RecordedPurchases(engine::Database& database) {
  engine::Statement count(database.Connection(), "SELECT count(*) FROM purchase_ledger");
  return count.Step() ? count.IntAt(0) : -1;
}

class GemPurchaseKilledTest : public testing::ProfileTest {
 protected:
  // One launch of the game over the profile folder.
  struct Launch {
    Launch(GemPurchaseKilledTest& test, const std::filesystem::path& folder)
        : disk(folder),
          ledger(disk.SharedDatabase()),
          profile(test.Load(disk)),
          purchases(kCatalogue, ledger, test.clock),
          grant(*profile) {
      purchases.SetListener(&grant);
    }
    engine::SqliteStore disk;
    engine::PurchaseLedger ledger;
    std::unique_ptr<PlayerSaveData> profile;
    engine::ScriptedPurchaseService purchases;
    GemPackGrant grant;
  };
};

// A player buys one gem pack and the game is killed at one step of it, for
// every step in turn, then started again (twice). A kill before the purchase
// is on record grants nothing (the store still holds the payment and delivers
// it again); any later kill ends in exactly one grant.
TEST_F(GemPurchaseKilledTest, AGemPackBoughtByAGameKilledAtAnyStepIsGrantedExactlyOnce) {
  int stepsAfterRecording = 0;
  for (int step = 1;; ++step) {
    ASSERT_LT(step, 200) << "the purchase never ran to its end";
    SCOPED_TRACE("killed at step " + std::to_string(step));
    engine::test::TempFolder folder;
    Launch(*this, folder.Path()).profile->SavePlayerData();  // a new player's profile on disk

    const engine::testing::ChildEnd end = engine::testing::PlayKilledAtStep(step, [&](engine::testing::KillAtStep& killer) {
      Launch game(*this, folder.Path());
      killer.Watch(game.disk.SharedDatabase().Connection());
      game.purchases.Purchase("gem.package.1");
      game.purchases.Update();
    });
    ASSERT_NE(end, engine::testing::ChildEnd::Failed);
    const bool killed = end == engine::testing::ChildEnd::Killed;

    int64_t recorded = 0;
    for (int launch = 0; launch < 2; ++launch) {
      Launch next(*this, folder.Path());
      next.purchases.ReplayPending();
      recorded = RecordedPurchases(next.disk.SharedDatabase());
      ASSERT_TRUE(recorded == 0 || recorded == 1) << recorded;
      EXPECT_EQ(next.profile->GetNumber(Currency::GEM), kStartGems + kPackGems * recorded) << "launch " << launch;
      EXPECT_TRUE(next.ledger.Pending().empty());
    }
    stepsAfterRecording += static_cast<int>(recorded);
    if (!killed) {
      EXPECT_EQ(recorded, 1) << "a purchase that ran to its end is on record";
      break;
    }
  }
  EXPECT_GE(stepsAfterRecording, 5) << "the grant itself has several steps to be killed at";
}

}  // namespace
}  // namespace swarmbreak
