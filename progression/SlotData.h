#pragma once
#include <string>

#include "common/ItemEnums.h"
#include "engine/templates/FieldList.h"
#include "progression/BaseScriptObject.h"

namespace swarmbreak {

// An equipment slot: its name, symbol and the design material shown as its enchant cost.
struct SlotData : BaseScriptObject {
  std::string title;
  ItemType type = ItemType::NONE;
  std::string icon;
  Currency designRequire = Currency::DESIGN_ARMOR;

  static void Fields(engine::FieldList<SlotData>& f) {
    f.Include<BaseScriptObject>()
        .Field("title", &SlotData::title)
        .Field("type", &SlotData::type)
        .Field("icon", &SlotData::icon)
        .Field("designRequire", &SlotData::designRequire);
  }
};

}  // namespace swarmbreak
