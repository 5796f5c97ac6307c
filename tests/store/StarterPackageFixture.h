#pragma once
#include <filesystem>
#include <fstream>

#include "progression/RecordSource.h"
#include "progression/ShopStaticData.h"
#include "tests/progression/PlayerSaveDataFixture.h"

namespace swarmbreak::testing {

// A profile whose shop sells the store's "starter" product: a one-time
// package of 70 gems and a sword.
class StarterPackageTest : public ProfileTest {
 protected:
  StarterPackageTest() {
    const auto packages = content.Path() / "GameData" / "Shop" / "Package";
    std::filesystem::create_directories(packages);
    std::ofstream(packages / "starter.json") << R"({"kind": "PackageShopData", "isIapPackage": true,
      "productId": "starter", "isOneTimePurchase": true, "packageId": "starter-key",
      "packItems": [{"currency": "GEM", "number": 70}], "packEquipments": [{"equipmentData": "sword-id"}]})";
    RecordSource source(content.Path());
    shop.Load(source, items);
  }

  ShopStaticData shop;
};

}  // namespace swarmbreak::testing
