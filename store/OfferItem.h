#pragma once
#include <cstdint>
#include <string>

#include "common/ItemEnums.h"

namespace swarmbreak {

// One thing the daily screen sells: an equipment record for gold or gems.
struct OfferItem {
  enum class ItemType { Chest = 0, Equipment = 1 };

  std::string itemId;
  ItemType itemType = ItemType::Equipment;
  Currency priceCurrency = Currency::GOLD;
  // Stored in 32 bits; an offer priced outside them is never drawn.
  int64_t priceValue = 0;
  std::string itemName;
  // The sprite of the record's first icon; empty when it has none.
  std::string itemImage;
};

}  // namespace swarmbreak
