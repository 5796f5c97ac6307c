#pragma once
#include <string>

#include "engine/templates/FieldList.h"
#include "progression/BaseScriptObject.h"

namespace swarmbreak {

// A gem pack of the premium shop tab.
struct ItemIapGemData : BaseScriptObject {
  std::string title;
  int gradeLevel = 0;  // which background the row uses
  std::string productId;
  std::string spr;
  int gem = 0;

  static void Fields(engine::FieldList<ItemIapGemData>& f) {
    f.Include<BaseScriptObject>()
        .Field("title", &ItemIapGemData::title)
        .Field("gradeLevel", &ItemIapGemData::gradeLevel)
        .Field("productId", &ItemIapGemData::productId)
        .Field("spr", &ItemIapGemData::spr)
        .Field("gem", &ItemIapGemData::gem);
  }
};

}  // namespace swarmbreak
