#pragma once
#include <memory>
#include <vector>

#include "progression/ItemIapGemData.h"
#include "progression/ItemStandardData.h"
#include "progression/RecordSource.h"

namespace swarmbreak {

// The offers of the premium and standard shop tabs, in load order.
class ShopStaticData {
 public:
  void Load(RecordSource& source);

  const std::vector<std::unique_ptr<ItemIapGemData>>& PremiumItems() const { return premiumItems_; }
  const std::vector<std::unique_ptr<ItemStandardData>>& StandardItems() const { return standardItems_; }

 private:
  std::vector<std::unique_ptr<ItemIapGemData>> premiumItems_;
  std::vector<std::unique_ptr<ItemStandardData>> standardItems_;
};

}  // namespace swarmbreak
