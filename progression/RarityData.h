#pragma once
#include <string>

#include "common/ItemEnums.h"
#include "engine/core/Vector.h"
#include "engine/templates/FieldList.h"
#include "progression/BaseScriptObject.h"

namespace swarmbreak {

// One rarity tier: how its items look and how strong and mergeable they are.
struct RarityData : BaseScriptObject {
  std::string title;
  std::string border;               // frame behind an item icon of this tier
  std::string borderEquipmentInfo;  // tier badge of the equipment popup
  engine::Color color;
  Rarity type = Rarity::Common;
  int upgradeLevel = 1;  // stars on item icons
  float rarityK = 1;     // stat multiplier of the tier
  int enchantMaxLevel = 10;
  int subCount = 2;  // extra items a manual merge into the next tier consumes
  MergeType mergeType = MergeType::SAME_ITEM_AND_RARITY;

  static void Fields(engine::FieldList<RarityData>& f) {
    f.Include<BaseScriptObject>()
        .Field("title", &RarityData::title)
        .Field("border", &RarityData::border)
        .Field("borderEquipmentInfo", &RarityData::borderEquipmentInfo)
        .Field("color", &RarityData::color)
        .Field("type", &RarityData::type)
        .Field("upgradeLevel", &RarityData::upgradeLevel)
        .Field("rarityK", &RarityData::rarityK)
        .Field("enchantMaxLevel", &RarityData::enchantMaxLevel)
        .Field("subCount", &RarityData::subCount)
        .Field("mergeType", &RarityData::mergeType);
  }
};

}  // namespace swarmbreak
