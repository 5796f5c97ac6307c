/*
 * Plain data for one exchange, plus the list that ties each member to its authored name, with the
 * fields of BaseScriptObject placed first. Fields gives no bounds for the numbers.
 */
#pragma once
#include <string>

#include "common/ItemEnums.h"
#include "engine/templates/FieldList.h"
#include "progression/BaseScriptObject.h"

namespace swarmbreak {

// An exchange of the standard shop tab: one currency for another.
struct ItemStandardData : BaseScriptObject {
  int gradeLevel = 0;
  std::string icon;
  std::string title;
  // Each currency goes with the value after it: priceValue counts currencyPrice, productValue
  // counts currencyProduct.
  Currency currencyPrice = Currency::NONE;
  int priceValue = 0;
  Currency currencyProduct = Currency::NONE;
  int productValue = 0;

  static void Fields(engine::FieldList<ItemStandardData>& f) {
    f.Include<BaseScriptObject>()
        .Field("gradeLevel", &ItemStandardData::gradeLevel)
        .Field("icon", &ItemStandardData::icon)
        .Field("title", &ItemStandardData::title)
        .Field("currencyPrice", &ItemStandardData::currencyPrice)
        .Field("priceValue", &ItemStandardData::priceValue)
        .Field("currencyProduct", &ItemStandardData::currencyProduct)
        .Field("productValue", &ItemStandardData::productValue);
  }
};

}  // namespace swarmbreak
