#pragma once
#include "engine/ui/LayoutGroup.h"

namespace engine {

// Children as equal cells in rows, left to right and top to bottom:
// `columns` to a row, or as many as fit the width when it is 0.
class GridLayoutGroup : public LayoutGroup {
 public:
  Vec2 cellSize{100, 100};
  Vec2 spacing{0, 0};
  int columns = 0;

  static void Fields(FieldList<GridLayoutGroup>& f);
  void ArrangeChildren() override;
};

}  // namespace engine
