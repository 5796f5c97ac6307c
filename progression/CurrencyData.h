#pragma once
#include <string>

#include "common/ItemEnums.h"
#include "engine/templates/FieldList.h"
#include "progression/BaseScriptObject.h"

namespace swarmbreak {

// A currency: its name, icon and the bag item that stands for a stack of it.
struct CurrencyData : BaseScriptObject {
  std::string title = "Currency/";
  Currency currency = Currency::NONE;
  std::string icon;
  Rarity rarity = Rarity::Common;  // whose border frames the icon
  std::string modelId;             // id of the ItemBagData shown in the bag

  static void Fields(engine::FieldList<CurrencyData>& f) {
    f.Include<BaseScriptObject>()
        .Field("title", &CurrencyData::title)
        .Field("currency", &CurrencyData::currency)
        .Field("icon", &CurrencyData::icon)
        .Field("rarity", &CurrencyData::rarity)
        .Field("modelId", &CurrencyData::modelId);
  }
};

}  // namespace swarmbreak
