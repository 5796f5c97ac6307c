/*
 * Fills the two shop tabs and the package list, and finds the package behind a store product. Both
 * tabs keep a record whose price is below zero, while a package with a fault is dropped. Checking
 * a package also completes it: the equipment ids it names are turned into pointers to records of
 * the items catalogue.
 */
#include "progression/ShopStaticData.h"

#include <filesystem>
#include <string>

#include "common/StringConst.h"
#include "engine/core/Log.h"
#include "progression/ItemsStaticData.h"
#include "progression/RecordKinds.h"

namespace swarmbreak {
namespace {

// Logs and decides nothing: the caller keeps the record either way, and 0 passes.
void ReportPriceBelowZero(int value, const std::string& file, const char* field) {
  if (value < 0) engine::Log::Error(file + ": " + field + ": " + std::to_string(value) + " is below 0");
}

// A package is left out of the shop when it could not be sold as authored:
// an item it names is missing, or it has no key or no product to sell by.
bool CheckShopPackage(PackageShopData& package, const ItemsStaticData& items, const std::string& file) {
  bool sound = true;
  // Clears the verdict without returning, so one load lists all the faults of a package together.
  const auto fault = [&](const std::string& field, const std::string& reason) {
    engine::Log::Error(file + ": " + field + ": " + reason);
    sound = false;
  };
  for (size_t i = 0; i < package.packEquipments.size(); ++i) {
    EquipmentRef& ref = package.packEquipments[i].equipmentData;
    // The cast also gives null for an item that is not equipment, so such an id is reported like
    // an unknown one. The pointer is borrowed, so the package relies on the items catalogue
    // staying alive.
    ref.data = dynamic_cast<const EquipmentData*>(items.Find(ref.id));
    if (!ref.data) fault("packEquipments[" + std::to_string(i) + "].equipmentData", "no equipment '" + ref.id + "'");
  }
  if (package.packageId.empty()) fault("packageId", "names no key");
  if (package.isIapPackage && package.productId.empty()) fault("productId", "a real-money package names no product");
  return sound;
}

}  // namespace

// Skips packages not sold for real money, even if they carry a product id. When two packages share
// a product, the first in load order wins.
const PackageShopData* ShopStaticData::PackageOfProduct(const std::string& productId) const {
  for (const auto& package : packages_)
    if (package->isIapPackage && package->productId == productId) return package.get();
  return nullptr;
}

void ShopStaticData::Load(RecordSource& source, const ItemsStaticData& items) {
  const auto premiumKinds = RecordKinds<ItemIapGemData>().Add<ItemIapGemData>("ItemIapGemData");
  for (auto& loaded : premiumKinds.Load(source, StringConst::PATH_PREMIUM_DATA)) {
    ReportPriceBelowZero(loaded.record->gem, loaded.file, "gem");
    premiumItems_.push_back(std::move(loaded.record));
  }
  const auto standardKinds = RecordKinds<ItemStandardData>().Add<ItemStandardData>("ItemStandardData");
  for (auto& loaded : standardKinds.Load(source, StringConst::PATH_STANDARD_DATA)) {
    ReportPriceBelowZero(loaded.record->priceValue, loaded.file, "priceValue");
    ReportPriceBelowZero(loaded.record->productValue, loaded.file, "productValue");
    standardItems_.push_back(std::move(loaded.record));
  }
  // A content may sell no packages at all.
  if (!std::filesystem::is_directory(source.root() / StringConst::PATH_PACKAGE_DATA)) return;
  const auto packageKinds = RecordKinds<PackageShopData>().Add<PackageShopData>("PackageShopData");
  for (auto& loaded : packageKinds.Load(source, StringConst::PATH_PACKAGE_DATA))
    if (CheckShopPackage(*loaded.record, items, loaded.file)) packages_.push_back(std::move(loaded.record));
}

}  // namespace swarmbreak
