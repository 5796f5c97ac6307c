#pragma once
#include <memory>
#include <vector>

#include "progression/ItemIapGemData.h"
#include "progression/ItemStandardData.h"
#include "progression/PackageShopData.h"
#include "progression/RecordSource.h"

namespace swarmbreak {

class ItemsStaticData;

// The offers of the premium and standard shop tabs and the packages, in load order.
class ShopStaticData {
 public:
  // Packages name their equipment, which `items` must already hold.
  void Load(RecordSource& source, const ItemsStaticData& items);

  const std::vector<std::unique_ptr<ItemIapGemData>>& PremiumItems() const { return premiumItems_; }
  const std::vector<std::unique_ptr<ItemStandardData>>& StandardItems() const { return standardItems_; }
  const std::vector<std::unique_ptr<PackageShopData>>& Packages() const { return packages_; }
  // The package a store product sells; null for any other product.
  const PackageShopData* PackageOfProduct(const std::string& productId) const;

 private:
  std::vector<std::unique_ptr<ItemIapGemData>> premiumItems_;
  std::vector<std::unique_ptr<ItemStandardData>> standardItems_;
  std::vector<std::unique_ptr<PackageShopData>> packages_;
};

}  // namespace swarmbreak
