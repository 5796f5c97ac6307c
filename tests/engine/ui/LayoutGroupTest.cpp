/*
 * Checks where horizontal, vertical and grid layout groups put the children of one padded panel.
 * Each test adds a group through Make, adds children of known size through Child, runs a frame so
 * that the layout is applied, then compares canvas rectangles, whose y grows upwards. The tests
 * change a group or its settings on the same children and run another frame to see them placed
 * afresh.
 */
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/ui/UiScreen.h"

namespace engine {
namespace {

using testing::ExpectRect;

// A 600 x 400 panel with its lower-left corner at (240, 760) and padding
// 10 left, 20 right, 30 top, 40 bottom: inside it x 250..820, y 800..1130.
class LayoutGroups : public testing::UiScreen {
 protected:
  LayoutGroups() : UiScreen({1080, 1920}) {
    panel = &Rect("Panel", MakeCanvas().entity(), {0.5f, 0.5f}, {0, 0}, {600, 400});
  }
  template <class Group>
  Group& Make(TextAnchor alignment) {
    Group* group = panel->entity().AddComponent<Group>();
    group->padding = {.left = 10, .right = 20, .top = 30, .bottom = 40};
    group->childAlignment = alignment;
    return *group;
  }
  RectTransform& Child(Vec2 size) { return Rect("Child", panel->entity(), {0.5f, 0.5f}, {0, 0}, size); }

  RectTransform* panel = nullptr;
};

TEST_F(LayoutGroups, RowAndColumnPlaceChildrenInOrderByAlignment) {
  Make<HorizontalLayoutGroup>(TextAnchor::MiddleCenter).spacing = 10;
  RectTransform& a = Child({100, 50});
  RectTransform& b = Child({200, 100});
  // An inactive child takes no room: counted in, its 500 units would move both of the others.
  Child({500, 500}).entity().SetActive(false);
  Frames(1);
  // 310 wide in 570: starts at 250 + 130; centred on y 965.
  ExpectRect(a.canvasRect(), {380, 940, 100, 50});
  ExpectRect(b.canvasRect(), {490, 915, 200, 100});

  // The row group goes first, so that the column group alone places the same children.
  panel->entity().RemoveComponent(panel->entity().GetComponent<HorizontalLayoutGroup>());
  Make<VerticalLayoutGroup>(TextAnchor::LowerRight).spacing = 5;
  Frames(1);
  // The last child sits on the bottom padding at y 800, right edge at 820; the first goes above it
  // at 800 + 100 + 5.
  ExpectRect(b.canvasRect(), {620, 800, 200, 100});
  ExpectRect(a.canvasRect(), {720, 905, 100, 50});
}

TEST_F(LayoutGroups, GridFillsRowsOfEqualCells) {
  GridLayoutGroup& grid = Make<GridLayoutGroup>(TextAnchor::UpperLeft);
  grid.cellSize = {100, 100};
  grid.spacing = {10, 20};
  std::vector<RectTransform*> cells;
  // The 30 x 30 size is overridden by cellSize.
  for (int i = 0; i < 7; ++i) cells.push_back(&Child({30, 30}));
  Frames(1);
  // Five fit in 570; the sixth starts the second row.
  ExpectRect(cells[4]->canvasRect(), {690, 1030, 100, 100});
  ExpectRect(cells[5]->canvasRect(), {250, 910, 100, 100});

  grid.columns = 3;
  grid.childAlignment = TextAnchor::UpperCenter;
  Frames(1);
  // A block 320 wide centred in 570.
  ExpectRect(cells[0]->canvasRect(), {375, 1030, 100, 100});
  // The seventh cell opens the third row, 2 x 120 below 1030. It reaches 10 units into the bottom
  // padding, as the rows hang from the top and are not squeezed.
  ExpectRect(cells[6]->canvasRect(), {375, 790, 100, 100});
}

}  // namespace
}  // namespace engine
