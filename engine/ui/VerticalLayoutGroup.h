#pragma once
#include "engine/ui/LayoutGroup.h"

namespace engine {

// Children stacked top to bottom.
class VerticalLayoutGroup : public LinearLayoutGroup {
 public:
  VerticalLayoutGroup() : LinearLayoutGroup(true) {}
  static void Fields(FieldList<VerticalLayoutGroup>& f) { f.Include<LinearLayoutGroup>(); }
};

}  // namespace engine
