#pragma once
#include <cstdint>

#include "common/ItemEnums.h"
#include "engine/templates/FieldList.h"

namespace swarmbreak {

// An amount of one currency given as a reward.
struct CurrencyRewardItem {
  // A reward gives, never takes; one reward stays far below what a purse holds.
  static constexpr int64_t kMostPerReward = 1'000'000'000;

  Currency currency = Currency::NONE;
  std::int64_t number = 0;

  static void Fields(engine::FieldList<CurrencyRewardItem>& f) {
    f.Field("currency", &CurrencyRewardItem::currency).Field("number", &CurrencyRewardItem::number, int64_t{0}, kMostPerReward);
  }
};

}  // namespace swarmbreak
