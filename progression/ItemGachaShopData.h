/*
 * Holds the shop's side of a gacha box, with one price for a single box and an optional second one
 * for ten. Fields binds each member to its name in the content, and GachaStaticData indexes the
 * loaded records by gachaType.
 */
#pragma once
#include <string>

#include "common/ItemEnums.h"
#include "engine/templates/FieldList.h"
#include "progression/BaseScriptObject.h"

namespace swarmbreak {

// A gacha box as the shop sells it: its chest, name, picture and prices.
struct ItemGachaShopData : BaseScriptObject {
  std::string chestAnimation;  // rig of the chest that opens
  std::string title = "Pack";
  // The same type selects the pool the box draws from, so the two records must agree on it.
  GachaType gachaType = GachaType::NONE;
  std::string iconSprite;
  Currency currencyPrice = Currency::NONE;
  // An amount of currencyPrice; a value below 0 is logged at load but kept.
  int currencyValue = 0;
  std::string content = "Open x1";
  bool isSecondOption = false;  // a ten-box purchase exists
  // This price and the two fields after it describe the ten-box purchase.
  Currency currencyPrice2 = Currency::NONE;
  int currencyValue2 = 0;
  std::string content2 = "Open x10";

  static void Fields(engine::FieldList<ItemGachaShopData>& f) {
    f.Include<BaseScriptObject>()
        .Field("chestAnimation", &ItemGachaShopData::chestAnimation)
        .Field("title", &ItemGachaShopData::title)
        .Field("gachaType", &ItemGachaShopData::gachaType)
        .Field("iconSprite", &ItemGachaShopData::iconSprite)
        .Field("currencyPrice", &ItemGachaShopData::currencyPrice)
        .Field("currencyValue", &ItemGachaShopData::currencyValue)
        .Field("content", &ItemGachaShopData::content)
        .Field("isSecondOption", &ItemGachaShopData::isSecondOption)
        .Field("currencyPrice2", &ItemGachaShopData::currencyPrice2)
        .Field("currencyValue2", &ItemGachaShopData::currencyValue2)
        .Field("content2", &ItemGachaShopData::content2);
  }
};

}  // namespace swarmbreak
