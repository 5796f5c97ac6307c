#pragma once

#include "common/ItemEnums.h"
#include "engine/templates/FieldList.h"
#include "progression/EquipmentRef.h"

namespace swarmbreak {

// A number of pieces of one equipment at a rarity, given as a reward.
struct EquipmentRewardItem {
  EquipmentRef equipmentData;
  Rarity rarity = Rarity::Common;
  int count = 1;

  static void Fields(engine::FieldList<EquipmentRewardItem>& f) {
    f.Field("equipmentData", &EquipmentRewardItem::equipmentData)
        .Field("rarity", &EquipmentRewardItem::rarity)
        .Field("count", &EquipmentRewardItem::count, 1, 100);
  }
};

}  // namespace swarmbreak
