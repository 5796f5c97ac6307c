/*
 * Runs purchases against a real SQLite profile in a temporary folder and checks that a paid pack
 * is granted once, or not at all. Purchase takes the request, and Update later brings the outcome
 * to the listener, which adds gems to the store. The ledger writes to that store's own database,
 * so the pending record and the gems can be settled in one commit. ReplayPending finishes
 * purchases that were recorded but never granted; the tests bring this about with a locked profile
 * and with a killed process.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <map>
#include <memory>

#include "engine/core/Log.h"
#include "engine/platform/ManualWallClock.h"
#include "engine/platform/ScriptedPurchaseService.h"
#include "engine/storage/SqliteStore.h"
#include "tests/engine/storage/TempFolder.h"

namespace engine {
namespace {

const std::vector<Product> kCatalogue = {{"gem.package.1", "0.99"}, {"gem.package.3", "4.99"}};
// Needs an entry for each id in kCatalogue, because the granter looks packs up with at(), which
// throws when the id is missing.
const std::map<std::string, int64_t> kGems = {{"gem.package.1", 150}, {"gem.package.3", 1000}};

// The game's side: adds the pack's gems to the stored purse, as the profile must.
class GemGranter : public PurchaseListener {
 public:
  explicit GemGranter(KeyValueStore& store) : store_(store) {}
  void OnProductFetched(const Product& product) override { fetched.push_back(product.id + " " + product.localizedPrice); }
  void OnPurchaseCompleted(const Product& product) override {
    // Adds to the balance without committing. The tests that reopen the profile therefore prove
    // that the purchase path commits, and a second call for the same payment would show up as a
    // doubled balance.
    store_.SetInt("gems", store_.GetInt("gems") + kGems.at(product.id));
    ++grants;
    // SIGKILL cannot be caught and runs no destructors, so the process ends with the gems set but
    // before control returns to the purchase code.
    if (crashAfterGrant) raise(SIGKILL);
  }
  void OnPurchaseFailed(const std::string& productId, PurchaseFailure failure) override {
    failures.emplace_back(productId, failure);
  }
  int grants = 0;
  bool crashAfterGrant = false;
  std::vector<std::string> fetched;
  std::vector<std::pair<std::string, PurchaseFailure>> failures;

 private:
  KeyValueStore& store_;
};

// One launch of the game over the profile folder.
struct Session {
  // Members are built in the order they are declared, not in the order listed here. The clock and
  // the store must stay above the ledger, the purchases and the granter, which are built from
  // them.
  explicit Session(const std::filesystem::path& folder, PurchaseOutcome outcome = PurchaseOutcome::Succeed)
      : store(folder), ledger(store.SharedDatabase()), purchases(kCatalogue, ledger, clock, outcome), granter(store) {
    purchases.SetListener(&granter);
  }
  ManualWallClock clock{1700000000000};
  SqliteStore store;
  PurchaseLedger ledger;
  ScriptedPurchaseService purchases;
  GemGranter granter;
};

TEST(PurchaseService, CompletedPurchaseGrantsOnceAndReachesTheDisk) {
  test::TempFolder folder;
  {
    Session game(folder.Path());
    game.purchases.Initialize();
    game.purchases.Purchase("gem.package.3");
    EXPECT_EQ(game.granter.grants, 0) << "the store answers at the next pump";
    game.purchases.Update();
    EXPECT_EQ(game.granter.grants, 1);
    EXPECT_EQ(game.granter.fetched, (std::vector<std::string>{"gem.package.1 0.99", "gem.package.3 4.99"}));
    EXPECT_TRUE(game.ledger.Pending().empty());
    game.purchases.Update();
    EXPECT_EQ(game.granter.grants, 1);
  }
  // The block above has closed the first session, so this one sees what reached the disk. Nothing
  // in the test calls Commit, yet 0 + 1000 gems must be there.
  Session next(folder.Path());
  EXPECT_EQ(next.store.GetInt("gems"), 1000) << "the grant was committed with the purchase";
  next.purchases.ReplayPending();
  EXPECT_EQ(next.granter.grants, 0);
}

TEST(PurchaseService, PurchaseThatDoesNotGoThroughGrantsNothing) {
  struct Case {
    PurchaseOutcome outcome;
    bool playerConfirms;
    PurchaseFailure failure;
  };
  // The third case has a store that would accept the payment but a player who says no; it must be
  // reported as Declined, just like a refusal by the store.
  const Case cases[] = {
      {PurchaseOutcome::Fail, true, PurchaseFailure::StoreFailure},
      {PurchaseOutcome::Decline, true, PurchaseFailure::Declined},
      {PurchaseOutcome::Succeed, false, PurchaseFailure::Declined},
  };
  for (const auto& c : cases) {
    test::TempFolder folder;
    Session game(folder.Path(), c.outcome);
    std::vector<std::string> asked;
    ScriptedPurchaseService::Answer pendingAnswer;
    // Keeping the answer instead of calling it leaves the purchase open across an Update, as a
    // dialog on the screen would.
    game.purchases.SetConfirmationHook([&](const Product& product, ScriptedPurchaseService::Answer answer) {
      asked.push_back(product.id + " for " + product.localizedPrice);
      pendingAnswer = std::move(answer);
    });
    game.purchases.Purchase("gem.package.1");
    game.purchases.Update();
    EXPECT_TRUE(game.granter.failures.empty()) << "nothing happens before the player answers";
    pendingAnswer(c.playerConfirms);
    game.purchases.Update();
    EXPECT_EQ(asked, std::vector<std::string>{"gem.package.1 for 0.99"});
    EXPECT_EQ(game.granter.grants, 0);
    ASSERT_EQ(game.granter.failures.size(), 1u);
    EXPECT_EQ(game.granter.failures[0].second, c.failure);
    EXPECT_TRUE(game.ledger.Pending().empty());
    // HasKey tells a purse that was never written from one that was written with 0.
    EXPECT_FALSE(game.store.HasKey("gems"));
  }
}

TEST(PurchaseService, UnknownProductIsReportedAndGrantsNothing) {
  test::TempFolder folder;
  Session game(folder.Path());
  LogCapture log;
  game.purchases.Purchase("gem.package.9");
  game.purchases.Update();
  EXPECT_TRUE(log.Contains("Purchase of unknown product 'gem.package.9'"));
  EXPECT_EQ(game.granter.failures,
            (std::vector<std::pair<std::string, PurchaseFailure>>{{"gem.package.9", PurchaseFailure::UnknownProduct}}));

  // A paid purchase from an older catalogue stays on record, ungranted.
  game.ledger.RecordPending("gem.package.retired", 0);
  game.purchases.ReplayPending();
  EXPECT_TRUE(log.Contains("is for unknown product 'gem.package.retired'; nothing granted"));
  EXPECT_EQ(game.granter.grants, 0);
  ASSERT_EQ(game.ledger.Pending().size(), 1u);
}

// While another copy of the game holds the profile, nothing is granted: a new
// payment is turned down (the store keeps it) and a pending one waits.
TEST(PurchaseService, AHeldProfileGrantsNothingUntilItIsFreeAgain) {
  test::TempFolder folder;
  Session game(folder.Path());
  // A short wait lets each attempt against the held lock give up after about 10 ms, which keeps
  // the test quick.
  game.store.SharedDatabase().SetBusyWait(std::chrono::milliseconds(10));
  // Must come before the other store writes, since recording needs the write lock too.
  game.ledger.RecordPending("gem.package.3", 0);
  SqliteStore other(folder.Path());
  other.SetInt("other", 1);  // holds the write lock

  LogCapture log;
  game.purchases.Purchase("gem.package.1");
  game.purchases.Update();
  game.purchases.ReplayPending();
  EXPECT_EQ(game.granter.grants, 0);
  // The new payment is the one reported as failed. The pending one leaves a log line and keeps its
  // record, so it can be tried again.
  EXPECT_EQ(game.granter.failures,
            (std::vector<std::pair<std::string, PurchaseFailure>>{{"gem.package.1", PurchaseFailure::StoreFailure}}));
  EXPECT_TRUE(log.Contains("cannot be granted now; it stays pending"));

  // Ends the other copy's transaction and with it the lock, so the next replay can write.
  ASSERT_TRUE(other.Commit());
  game.purchases.ReplayPending();
  EXPECT_EQ(game.granter.grants, 1);
  // Read through the other connection, so the gems must have been committed. The sum is the 1000
  // of the pending pack, without the 150 of the pack that was turned down.
  EXPECT_EQ(other.GetInt("gems"), 1000);
  EXPECT_TRUE(game.ledger.Pending().empty());
}

TEST(PurchaseService, CrashBetweenRecordAndGrantCompletesExactlyOnceAtTheNextStart) {
  test::TempFolder folder;
  // The profile is opened after the fork, in each process for itself, because an SQLite connection
  // must not be carried across a fork.
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    Session game(folder.Path());
    game.granter.crashAfterGrant = true;
    game.purchases.Purchase("gem.package.1");
    game.purchases.Update();
    // Reached only if the grant did not kill the child. _exit skips destructors, so the child
    // leaves the shared folder alone, and the normal exit then fails the WIFSIGNALED check in the
    // parent.
    _exit(0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status)) << "the game was to die inside its grant";

  {
    Session restarted(folder.Path());
    EXPECT_FALSE(restarted.store.HasKey("gems")) << "the grant never reached the disk";
    // The record survived while the gems did not, so the record must be committed before the
    // listener is called.
    ASSERT_EQ(restarted.ledger.Pending().size(), 1u);
    EXPECT_EQ(restarted.ledger.Pending()[0].productId, "gem.package.1");
    restarted.purchases.ReplayPending();
    // The first replay grants 150 and settles the record; the second must find nothing left, or
    // the purse would hold 300.
    restarted.purchases.ReplayPending();
    EXPECT_EQ(restarted.granter.grants, 1);
    EXPECT_EQ(restarted.store.GetInt("gems"), 150);
  }
  Session again(folder.Path());
  again.purchases.ReplayPending();
  EXPECT_EQ(again.granter.grants, 0);
  EXPECT_EQ(again.store.GetInt("gems"), 150);
}

}  // namespace
}  // namespace engine
