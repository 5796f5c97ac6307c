/*
 * Holds the authored content of one gacha pool, which GachaStaticData links and checks at load and
 * DrawGacha reads on each pull. Fields binds every member to its name in the content.
 */
#pragma once
#include <vector>

#include "common/ItemEnums.h"
#include "engine/templates/FieldList.h"
#include "progression/BaseScriptObject.h"
#include "progression/EquipmentRef.h"
#include "progression/RarityGachaData.h"

namespace swarmbreak {

// The pool behind a gacha box: rarity weights, ordinary items and super items.
struct GachaEquipmentSystemData : BaseScriptObject {
  GachaType gachaType = GachaType::NONE;
  Rarity rarityMax = Rarity::Rare;  // rarity the information popup shows the items at
  // Weights are relative and need no fixed sum.
  std::vector<RarityGachaData> rarityData;
  // Weighed against pointSuper, and only once a super item may drop: 90 against 10 gives one super
  // item in ten.
  int pointNormal = 0;
  std::vector<EquipmentRef> equipments;
  bool isDropSuperItem = false;
  // Lowest rarity at which the super roll takes place; it has no effect while isDropSuperItem is
  // false.
  Rarity rarityDropSuper = Rarity::Common;
  int pointSuper = 0;
  std::vector<EquipmentRef> superEquipments;

  static void Fields(engine::FieldList<GachaEquipmentSystemData>& f) {
    f.Include<BaseScriptObject>()
        .Field("gachaType", &GachaEquipmentSystemData::gachaType)
        .Field("rarityMax", &GachaEquipmentSystemData::rarityMax)
        .Field("rarityData", &GachaEquipmentSystemData::rarityData)
        .Field("pointNormal", &GachaEquipmentSystemData::pointNormal)
        .Field("equipments", &GachaEquipmentSystemData::equipments)
        .Field("isDropSuperItem", &GachaEquipmentSystemData::isDropSuperItem)
        .Field("rarityDropSuper", &GachaEquipmentSystemData::rarityDropSuper)
        .Field("pointSuper", &GachaEquipmentSystemData::pointSuper)
        .Field("superEquipments", &GachaEquipmentSystemData::superEquipments);
  }
};

}  // namespace swarmbreak
