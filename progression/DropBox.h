#pragma once
#include "engine/templates/FieldList.h"
#include "engine/templates/TemplateRef.h"

namespace swarmbreak {

// One possible drop of a monster: a pick-up and its chance in percent.
struct DropBox {
  int percent = 0;
  engine::TemplateRef prefabItem;

  static void Fields(engine::FieldList<DropBox>& f) {
    f.Field("percent", &DropBox::percent, 0, 100).Field("prefabItem", &DropBox::prefabItem);
  }
};

}  // namespace swarmbreak
