#pragma once
#include <string>
#include <vector>

#include "common/ItemEnums.h"
#include "engine/templates/FieldList.h"
#include "progression/BaseScriptObject.h"

namespace swarmbreak {

// Anything that can be shown in the bag; keyed by its id.
struct ItemBagData : BaseScriptObject {
  std::string title;
  std::vector<std::string> spriteIcons;  // icon per rarity tier, by Rarity value
  std::string descriptions;
  ItemType slot = ItemType::NONE;
  int basePrice = 0;  // in gems, before the rarity factor

  static void Fields(engine::FieldList<ItemBagData>& f) {
    f.Include<BaseScriptObject>()
        .Field("title", &ItemBagData::title)
        .Field("spriteIcons", &ItemBagData::spriteIcons)
        .Field("descriptions", &ItemBagData::descriptions)
        .Field("slot", &ItemBagData::slot)
        .Field("basePrice", &ItemBagData::basePrice);
  }
};

}  // namespace swarmbreak
