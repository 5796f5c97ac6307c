#pragma once
#include "engine/ui/LayoutGroup.h"

namespace engine {

// Children side by side, left to right.
class HorizontalLayoutGroup : public LinearLayoutGroup {
 public:
  HorizontalLayoutGroup() : LinearLayoutGroup(false) {}
  static void Fields(FieldList<HorizontalLayoutGroup>& f) { f.Include<LinearLayoutGroup>(); }
};

}  // namespace engine
