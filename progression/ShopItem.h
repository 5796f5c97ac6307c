#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "common/ItemEnums.h"

namespace swarmbreak {

// One black-market offer: an item at a rarity for a price.
struct ShopItem {
  std::string id;  // empty until the offer is cloned
  std::string itemId;
  Rarity rarity = Rarity::Common;
  Currency priceCurrency = Currency::NONE;
  std::int64_t priceValue = 0;

  virtual ~ShopItem() = default;
  // Gives this offer a fresh id and returns a copy carrying that same id.
  std::unique_ptr<ShopItem> Clone();

 protected:
  virtual std::unique_ptr<ShopItem> Copy() const { return std::make_unique<ShopItem>(*this); }
};

}  // namespace swarmbreak
