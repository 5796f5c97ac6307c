#pragma once
#include <string>
#include <vector>

#include "common/ItemEnums.h"
#include "engine/templates/FieldList.h"
#include "progression/BaseScriptObject.h"
#include "progression/CurrencyRewardItem.h"

namespace swarmbreak {

// One item of the new player's set.
struct StartingItem {
  std::string itemId;
  Rarity rarity = Rarity::Common;
  int enchantLevel = 1;

  static void Fields(engine::FieldList<StartingItem>& f) {
    f.Field("itemId", &StartingItem::itemId)
        .Field("rarity", &StartingItem::rarity)
        .Field("enchantLevel", &StartingItem::enchantLevel);
  }
};

// What a new player wears, carries in the bag and holds of the materials
// beside the purse's gold, gems and stamina, so the bag is never empty on a
// first start.
struct StartingEquipmentData : BaseScriptObject {
  std::vector<StartingItem> worn;
  std::vector<StartingItem> bag;
  std::vector<CurrencyRewardItem> currencies;

  static void Fields(engine::FieldList<StartingEquipmentData>& f) {
    f.Include<BaseScriptObject>()
        .Field("worn", &StartingEquipmentData::worn)
        .Field("bag", &StartingEquipmentData::bag)
        .Field("currencies", &StartingEquipmentData::currencies);
  }
};

}  // namespace swarmbreak
