#pragma once
#include <cstdint>

#include "common/ItemEnums.h"

namespace swarmbreak {

// One of the day's random deals: an equipment number at a rarity, for gold
// or gems.
struct RewardItem {
  int itemId = 0;
  Rarity rarity = Rarity::Common;
  Currency priceCurrency = Currency::GOLD;
  int64_t priceValue = 0;
};

}  // namespace swarmbreak
