#pragma once
#include <string>
#include <vector>

#include "engine/templates/FieldList.h"
#include "progression/BaseScriptObject.h"
#include "progression/CurrencyRewardItem.h"
#include "progression/EquipmentRewardItem.h"

namespace swarmbreak {

// A package offer of the shop: currencies and equipment bundled for a price
// in a currency or for a real-money purchase of `productId`, maybe only once.
// `packageId` is the key that holds 1 once the package has been bought.
struct PackageShopData : BaseScriptObject {
  std::string title;
  std::string icon;
  bool isIapPackage = false;
  std::string productId;
  bool isOneTimePurchase = false;
  CurrencyRewardItem priceData;
  std::vector<CurrencyRewardItem> packItems;
  std::vector<EquipmentRewardItem> packEquipments;
  std::string packageId;

  static void Fields(engine::FieldList<PackageShopData>& f) {
    f.Include<BaseScriptObject>()
        .Field("title", &PackageShopData::title)
        .Field("icon", &PackageShopData::icon)
        .Field("isIapPackage", &PackageShopData::isIapPackage)
        .Field("productId", &PackageShopData::productId)
        .Field("isOneTimePurchase", &PackageShopData::isOneTimePurchase)
        .Field("priceData", &PackageShopData::priceData)
        .Field("packItems", &PackageShopData::packItems)
        .Field("packEquipments", &PackageShopData::packEquipments)
        .Field("packageId", &PackageShopData::packageId);
  }
};

}  // namespace swarmbreak
