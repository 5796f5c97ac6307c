#include "store/PackageSale.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/storage/SqliteStore.h"
#include "progression/ShopStaticData.h"
#include "tests/progression/PlayerSaveDataFixture.h"

namespace swarmbreak {
namespace {

// A package of 1,000 gold, 20 gems and two Rare swords for 300 gems; a
// one-time one of 50 gems for 10 gold.
class PackageSaleTest : public testing::ProfileTest {
 protected:
  PackageSaleTest() {
    bundle.priceData = {Currency::GEM, 300};
    bundle.packItems = {{Currency::GOLD, 1000}, {Currency::GEM, 20}};
    bundle.packEquipments = {{{"sword-id", nullptr}, Rarity::Rare, 2}};
    bundle.packageId = "bundle-key";
    once.priceData = {Currency::GOLD, 10};
    once.packItems = {{Currency::GEM, 50}};
    once.isOneTimePurchase = true;
    once.packageId = "once-key";
  }

  int64_t Swords(PlayerSaveData& profile) const {
    int64_t swords = 0;
    for (const auto& item : profile.ListAcquired) swords += item->itemId == "sword-id" && item->rarity == Rarity::Rare;
    return swords;
  }

  PackageShopData bundle;
  PackageShopData once;
};

TEST_F(PackageSaleTest, TwoPackagesAtOnceCostTwiceAndGrantEveryEntryTwice) {
  auto profile = Load();
  profile->AddCurrency(Currency::GEM, 700 - profile->GetNumber(Currency::GEM));
  const int64_t gold = profile->GetNumber(Currency::GOLD);
  PackageSale sale(*profile, store);
  ASSERT_EQ(sale.BuyWithCurrency(bundle, 2), PackageSale::Outcome::Bought);
  EXPECT_EQ(profile->GetNumber(Currency::GEM), 700 - 600 + 40);
  EXPECT_EQ(profile->GetNumber(Currency::GOLD), gold + 2000);
  EXPECT_EQ(Swords(*profile), 4);
  EXPECT_TRUE(sale.IsBought(bundle));
  EXPECT_FALSE(sale.IsHidden(bundle)) << "only one-time packages go away";

  // Two more would cost 600 of the 140 gems left: nothing is taken or given.
  EXPECT_EQ(sale.BuyWithCurrency(bundle, 2), PackageSale::Outcome::NotEnough);
  EXPECT_EQ(profile->GetNumber(Currency::GEM), 140);
  EXPECT_EQ(Swords(*profile), 4);

  // What reached the store is the profile after the sale.
  auto reread = Load();
  EXPECT_EQ(reread->GetNumber(Currency::GEM), 140);
  EXPECT_EQ(Swords(*reread), 4);
}

TEST_F(PackageSaleTest, OddRequestsAreRefusedWithNothingTaken) {
  auto profile = Load();
  const int64_t gems = profile->GetNumber(Currency::GEM);
  PackageShopData real = bundle;
  real.isIapPackage = true;  // sold by the store only
  PackageSale sale(*profile, store);
  for (const auto& [package, count] : {std::pair{bundle, 0}, std::pair{bundle, -1},
                                       std::pair{bundle, PackageSale::kMostAtOnce + 1}, std::pair{real, 1}}) {
    EXPECT_EQ(sale.BuyWithCurrency(package, count), PackageSale::Outcome::Refused) << count;
    EXPECT_EQ(profile->GetNumber(Currency::GEM), gems);
    EXPECT_FALSE(sale.IsBought(package));
  }
}

TEST_F(PackageSaleTest, AOneTimePackageBoughtStaysHiddenAfterARestart) {
  engine::test::TempFolder disk;
  {
    engine::SqliteStore launch(disk.Path());
    auto profile = Load(launch);
    PackageSale sale(*profile, launch);
    ASSERT_FALSE(sale.IsHidden(once));
    ASSERT_EQ(sale.BuyWithCurrency(once, 1), PackageSale::Outcome::Bought);
    EXPECT_TRUE(sale.IsHidden(once));
    EXPECT_EQ(sale.BuyWithCurrency(once, 1), PackageSale::Outcome::Refused) << "a second one is not sold";
  }
  engine::SqliteStore next(disk.Path());
  auto profile = Load(next);
  EXPECT_TRUE(PackageSale(*profile, next).IsHidden(once));
}

// The authored packages are checked as they load: a package naming a missing
// item, one with no key and a real-money one with no product are left out,
// each reported with its file and field; a price below zero does not read.
TEST_F(PackageSaleTest, BrokenPackagesAreReportedAndLeftOut) {
  const auto folder = content.Path() / "GameData" / "Shop" / "Package";
  std::filesystem::create_directories(folder);
  const auto write = [&](const char* file, const char* body) {
    std::ofstream(folder / file) << R"({"kind": "PackageShopData", )" << body << "}";
  };
  write("good.json", R"("packageId": "k1", "packEquipments": [{"equipmentData": "sword-id"}])");
  write("missing.json", R"("packageId": "k2", "packEquipments": [{"equipmentData": "axe-id"}])");
  write("nokey.json", R"("priceData": {"currency": "GEM", "number": 5})");
  write("noproduct.json", R"("packageId": "k3", "isIapPackage": true)");
  write("negative.json", R"("packageId": "k4", "priceData": {"currency": "GEM", "number": -5})");
  engine::LogCapture log;
  RecordSource source(content.Path());
  ShopStaticData shop;
  shop.Load(source, items);
  ASSERT_EQ(shop.Packages().size(), 1u);
  EXPECT_EQ(shop.Packages()[0]->packEquipments[0].equipmentData.data, items.Find("sword-id"));
  for (const char* fault : {"missing.json: packEquipments[0].equipmentData: no equipment 'axe-id'",
                            "nokey.json: packageId", "noproduct.json: productId", "negative.json"})
    EXPECT_TRUE(log.Contains(fault)) << fault;
}

}  // namespace
}  // namespace swarmbreak
