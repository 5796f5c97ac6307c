#pragma once
#include <cstdint>

#include "common/ItemEnums.h"
#include "engine/core/Component.h"
#include "engine/templates/FieldList.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace swarmbreak {

// A price tag: the currency's icon and the amount, tinted with the colour of
// the currency's rarity.
class GroupPriceUI : public engine::Component {
 public:
  static void Fields(engine::FieldList<GroupPriceUI>& f);

  void Init(Currency currency, int64_t value);

  engine::Label* tmpPrice = nullptr;
  engine::Image* imgCurrency = nullptr;
};

}  // namespace swarmbreak
