/*
 * Buys packages from shop rows, for real money and for gems, and checks what the profile gains and
 * what the player is told. The fixture writes three package files, then starts the game over a
 * profile on disk; a test can start it again to see what survived. Purchases stay pending because
 * the confirmation hook stores each answer in `answers`, and the test calls it later. The grant or
 * refusal is then checked after one more frame.
 */
#include "home/PackageShop.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "common/GameConfigData.h"
#include "engine/core/World.h"
#include "engine/platform/ManualWallClock.h"
#include "engine/platform/PurchaseLedger.h"
#include "engine/platform/ScriptedPurchaseService.h"
#include "engine/storage/SqliteStore.h"
#include "engine/ui/Label.h"
#include "progression/GameData.h"
#include "shell/AlertPanel.h"
#include "store/InAppPurchases.h"
#include "tests/engine/storage/TempFolder.h"
#include "tests/progression/PlayerSaveDataFixture.h"
#include "tests/support/TestWorld.h"

namespace swarmbreak {
namespace {

// The shop's packages over a profile on disk, with the desktop store whose
// confirmation the test answers when it likes: a real-money starter package
// sold once, a package of gold for gems, and a package of a product the store
// does not sell.
class PackageShopTest : public engine::testing::TestWorld {
 protected:
  PackageShopTest() : clock(1'750'000'000'000) {
    GameConfigData::Reset();
    GameData::Reset();
    AlertPanel::Reset();
    engine::Entity* box = world.CreateEntity("AlertPanel");
    box->AddComponent<AlertPanel>()->txtNoticeContent = world.CreateEntity("Content", box)->AddComponent<engine::Label>();
    testing::WriteTwoEquipments(content.Path());
    const auto folder = content.Path() / "GameData" / "Shop" / "Package";
    std::filesystem::create_directories(folder);
    // The files are numbered from 1 and the rows from 0, so Row(0) is this starter package, Row(1)
    // the gold and Row(2) the ghost.
    std::ofstream(folder / "1.json") << R"({"kind": "PackageShopData", "isIapPackage": true, "productId": "starter",
      "isOneTimePurchase": true, "packageId": "starter-key", "packItems": [{"currency": "GEM", "number": 70}]})";
    std::ofstream(folder / "2.json") << R"({"kind": "PackageShopData", "priceData": {"currency": "GEM", "number": 100},
      "packItems": [{"currency": "GOLD", "number": 1000}], "packageId": "gold-key"})";
    std::ofstream(folder / "3.json") << R"({"kind": "PackageShopData", "isIapPackage": true, "productId": "ghost",
      "packItems": [{"currency": "GEM", "number": 70}], "packageId": "ghost-key"})";
    // Comes last, because starting the game reads the package files written above.
    Launch();
  }
  ~PackageShopTest() override {
    // The purchase service and the store are members and die before the world of the base class,
    // so the game must let go of them here.
    InAppPurchases::UsePurchases(nullptr);
    GameData::UseSources({});
  }

  // Starts the game over the profile on disk, its store waiting for answers;
  // a game started before is gone first.
  void Launch() {
    // Exists() is asked first so that Instance() isn't called just to get something to destroy.
    // The entities go at once and not at the end of a frame, because the services they use are
    // torn down in the next lines.
    for (engine::Entity* gone : {started, GameData::Exists() ? &GameData::Instance()->entity() : nullptr})
      if (gone) world.DestroyImmediate(gone);
    // Torn down in the reverse of the order they are built in: the purchases use the ledger, and
    // the ledger shares the database of the store. The old store is also gone before the same
    // folder is opened again.
    purchases.reset();
    ledger.reset();
    disk.reset();
    GameData::Reset();
    disk = std::make_unique<engine::SqliteStore>(profileFolder.Path());
    ledger = std::make_unique<engine::PurchaseLedger>(disk->SharedDatabase());
    // "starter" is the one product on sale, which is what makes "ghost" unknown to the store.
    purchases = std::make_unique<engine::ScriptedPurchaseService>(
        std::vector<engine::Product>{{"starter", "1.99"}}, *ledger, clock);
    // Nothing is answered here. The purchase stays open until the test calls the stored answer
    // with true or false.
    purchases->SetConfirmationHook([this](const engine::Product&, engine::ScriptedPurchaseService::Answer answer) {
      ++asked;
      answers.push_back(std::move(answer));
    });
    InAppPurchases::UsePurchases(purchases.get());
    GameData::UseSources({disk.get(), &clock, content.Path()});
    GameData::Instance();
    started = world.CreateEntity("InAppPurchases");
    started->AddComponent<InAppPurchases>();
    Frames(1);
  }
  PackageShop* Row(size_t index) {
    PackageShop* row = world.CreateEntity("Package")->AddComponent<PackageShop>();
    // at() throws on an index past the last package, so a file that failed to load stops the test
    // here.
    row->Init(*GameData::Instance()->staticData->shopData.Packages().at(index));
    return row;
  }
  PlayerSaveData& profile() { return GameData::Instance()->playerData->saveData; }
  int64_t Gems() { return profile().GetNumber(Currency::GEM); }
  std::string Told() {
    return AlertPanel::Instance()->txtNoticeContent->text;
  }

  engine::ManualWallClock clock;
  engine::test::TempFolder content;
  engine::test::TempFolder profileFolder;
  // These three are declared in the order they depend on each other, so they are destroyed from
  // the purchases down to the store.
  std::unique_ptr<engine::SqliteStore> disk;
  std::unique_ptr<engine::PurchaseLedger> ledger;
  std::unique_ptr<engine::ScriptedPurchaseService> purchases;
  engine::Entity* started = nullptr;
  int asked = 0;
  std::vector<engine::ScriptedPurchaseService::Answer> answers;
};

TEST_F(PackageShopTest, ADoubleTapOnAPendingPackageStartsOnePurchaseGrantedOnce) {
  PackageShop* starter = Row(0);
  const int64_t gems = Gems();
  starter->OnClickBuy(1);
  starter->OnClickBuy(1);
  // The second tap must not reach the store's confirmation while the first purchase is still open.
  EXPECT_EQ(asked, 1);
  EXPECT_TRUE(starter->IsWaiting());
  ASSERT_EQ(answers.size(), 1u);
  answers[0](true);
  Frames(1);
  EXPECT_EQ(Gems(), gems + 70);
  EXPECT_FALSE(starter->IsWaiting());
  EXPECT_FALSE(starter->entity().activeSelf()) << "a one-time package goes once bought";

  // Another start shows no starter package, and nothing more is granted.
  Launch();
  // The profile and the ledger come back from disk, so this shows both that the gems were saved
  // and that the finished purchase isn't granted a second time.
  EXPECT_EQ(Gems(), gems + 70);
  PackageShop* again = Row(0);
  EXPECT_FALSE(again->entity().activeSelf());
  // Hiding the row isn't enough: a click that still arrives must not start another purchase.
  again->OnClickBuy(1);
  EXPECT_EQ(asked, 1);
}

TEST_F(PackageShopTest, ADeclinedOrUnknownPurchaseSaysBuyFailAndGrantsNothing) {
  PackageShop* starter = Row(0);
  const int64_t gems = Gems();
  starter->OnClickBuy(1);
  answers.at(0)(false);
  Frames(1);
  EXPECT_FALSE(starter->IsWaiting());
  EXPECT_EQ(Gems(), gems);
  EXPECT_TRUE(starter->entity().activeSelf());
  EXPECT_EQ(Told(), "Shop/BuyFail");
  starter->PurchaseFail();  // an answer nobody waits for changes nothing
  starter->OnClickBuy(1);
  // The refusal has freed the row, so the same package can be tried again. This second purchase is
  // left unanswered.
  EXPECT_EQ(asked, 2);

  // A product the store does not know is refused before anything starts.
  PackageShop* ghost = Row(2);
  ghost->OnClickBuy(1);
  EXPECT_EQ(asked, 2);
  EXPECT_FALSE(ghost->IsWaiting());
  EXPECT_EQ(Told(), "Shop/BuyFail");
  EXPECT_EQ(Gems(), gems);
}

TEST_F(PackageShopTest, TwoCurrencyPackagesAtOnceAndNotEnoughForMore) {
  PackageShop* gold = Row(1);
  // Brings the gems to exactly 250, whatever the new profile starts with. Two packages at 100
  // leave 50, too little for a third.
  profile().AddCurrency(Currency::GEM, 250 - Gems());
  const int64_t before = profile().GetNumber(Currency::GOLD);
  gold->OnClickBuy(2);
  EXPECT_EQ(Gems(), 50);
  // The amount bought multiplies the contents as well as the price: 2 * 1000 gold.
  EXPECT_EQ(profile().GetNumber(Currency::GOLD), before + 2000);
  EXPECT_EQ(Told(), "Shop/BuySuccess");
  gold->OnClickBuy(1);
  EXPECT_EQ(Gems(), 50);
  EXPECT_EQ(Told(), "Shop/NotEnough100");
  EXPECT_TRUE(gold->entity().activeSelf()) << "a package sold again and again stays";
  // Packages paid in game currency are settled at once and do not go through the store's
  // confirmation.
  EXPECT_EQ(asked, 0);
}

}  // namespace
}  // namespace swarmbreak
