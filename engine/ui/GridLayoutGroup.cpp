/*
 * Lays children out as one block of equal cells and shifts the whole block by the alignment, so a
 * short last row starts where the others do.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/templates/FieldCodec.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void GridLayoutGroup::Fields(FieldList<GridLayoutGroup>& f) {
  f.Include<LayoutGroup>().Field("cellSize", &GridLayoutGroup::cellSize);
  f.Field("spacing", &GridLayoutGroup::spacing).Field("columns", &GridLayoutGroup::columns);
}

void GridLayoutGroup::ArrangeChildren() {
  const std::vector<RectTransform*>& children = Children();
  if (children.empty()) return;
  const Vec2 inner = InnerSize();
  const int count = static_cast<int>(children.size());
  // A row has one gap fewer than cells, so one spacing is added to the width first: 320 wide with
  // cells of 100 and gaps of 10 gives 330 / 110 = 3.
  const int fit = static_cast<int>(std::floor((inner.x + spacing.x) / (cellSize.x + spacing.x)));
  // At least one, so a narrow box still gets a column; at most the child count, so the block is no
  // wider than its cells.
  const int perRow = std::clamp(columns > 0 ? columns : fit, 1, count);
  const int rows = (count + perRow - 1) / perRow;
  const Vec2 block{perRow * cellSize.x + (perRow - 1) * spacing.x, rows * cellSize.y + (rows - 1) * spacing.y};
  const Vec2 align = AnchorFraction(childAlignment);
  // The fraction counts up from the bottom while places count down from the top, hence 1 -
  // align.y.
  const Vec2 start{padding.left + (inner.x - block.x) * align.x, padding.top + (inner.y - block.y) * (1 - align.y)};
  for (int i = 0; i < count; ++i) {
    const Vec2 at{start.x + (i % perRow) * (cellSize.x + spacing.x), start.y + (i / perRow) * (cellSize.y + spacing.y)};
    children[i]->PlaceFromTopLeft(at, cellSize);
  }
}

}  // namespace engine
