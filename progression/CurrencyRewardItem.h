#pragma once
#include <cstdint>

#include "common/ItemEnums.h"
#include "engine/templates/FieldList.h"

namespace swarmbreak {

// An amount of one currency given as a reward.
struct CurrencyRewardItem {
  Currency currency = Currency::NONE;
  std::int64_t number = 0;

  static void Fields(engine::FieldList<CurrencyRewardItem>& f) {
    f.Field("currency", &CurrencyRewardItem::currency).Field("number", &CurrencyRewardItem::number);
  }
};

}  // namespace swarmbreak
