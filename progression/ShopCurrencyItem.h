#pragma once
#include <cstdint>
#include <memory>

#include "common/ItemEnums.h"
#include "progression/ShopItem.h"

namespace swarmbreak {

// A black-market offer that sells an amount of a currency (design pieces).
struct ShopCurrencyItem : ShopItem {
  Currency sellCurrency = Currency::NONE;
  std::int64_t sellValue = 0;

 protected:
  std::unique_ptr<ShopItem> Copy() const override { return std::make_unique<ShopCurrencyItem>(*this); }
};

}  // namespace swarmbreak
