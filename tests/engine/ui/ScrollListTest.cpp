#include <algorithm>
#include <map>

#include "engine/core/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollList.h"
#include "tests/engine/ui/UiScreen.h"

namespace engine {
namespace {

using testing::ExpectRect;

// An item cell: a tappable picture.
class ItemCell final : public Prefab {
 public:
  const std::string& name() const override { return name_; }
  Entity* Instantiate(World& world, Entity* parent) const override {
    Entity* cell = world.CreateEntity("Cell", parent);
    RectTransform::Of(*cell);
    cell->AddComponent<Image>();
    cell->AddComponent<Button>();
    ++built;
    return cell;
  }
  mutable int built = 0;

 private:
  std::string name_ = "ItemCell";
};

// Canvas units are screen pixels here: the reference size is the screen's.
class ScrollListScreen : public testing::UiScreen {
 protected:
  ScrollListScreen() : UiScreen({1080, 1920}) {}

  ScrollList& MakeList(Vec2 size) {
    Canvas& canvas = MakeCanvas();
    RectTransform& rect = Rect("List", canvas.entity(), {0.5f, 0.5f}, {0, 0}, size);
    rect.entity().AddComponent<Image>();
    ScrollList* list = rect.entity().AddComponent<ScrollList>();
    list->SetCellPrefab(&cells);
    list->onBindCell = [this](Entity& cell, int index) {
      bound[&cell] = index;
      ++binds;
    };
    list->onSnapped = [this](int index) { snapped.push_back(index); };
    return *list;
  }
  static std::vector<int> Shown(const ScrollList& list) {
    std::vector<int> shown;
    for (const auto& cell : list.cells()) shown.push_back(cell.index);
    std::sort(shown.begin(), shown.end());
    return shown;
  }
  static std::vector<int> Range(int first, int last) {
    std::vector<int> r;
    for (int i = first; i <= last; ++i) r.push_back(i);
    return r;
  }
  // Screen y grows down, canvas y up: same numbers, flipped.
  static Vec2 Screen(Vec2 canvas) { return {canvas.x, 1920 - canvas.y}; }

  ItemCell cells;
  std::map<Entity*, int> bound;
  int binds = 0;
  std::vector<int> snapped;
};

// A bag of 100 items, five to a row of 105 units, in a window 525 high:
// five rows in view at the top, six when scrolled part way.
TEST_F(ScrollListScreen, GridBuildsOnlyTheCellsInViewAndRebindsThemAsItScrolls) {
  ScrollList& list = MakeList({1000, 525});
  list.columns = 5;
  list.cellSize = {200, 105};
  list.SetCount(100);
  Frames(1);
  EXPECT_EQ(Shown(list), Range(0, 24));
  EXPECT_EQ(cells.built, 25);

  struct Case {
    float offset;
    std::vector<int> shown;
  };
  const Case cases[] = {{50, Range(0, 29)}, {210, Range(10, 34)}, {10000, Range(75, 99)}, {0, Range(0, 24)}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "offset " << c.offset);
    list.SetScrollOffset(c.offset);
    Frames(1);
    EXPECT_EQ(Shown(list), c.shown);
    for (const auto& cell : list.cells()) EXPECT_EQ(bound[cell.entity], cell.index);
    EXPECT_LE(list.builtCellCount(), 30);
  }
  EXPECT_EQ(cells.built, 30) << "scrolling reuses cells";
  EXPECT_FLOAT_EQ(list.scrollOffset(), 0);

  // Entry 7 sits in row 1, column 2 of the window (x 40..1040, y 697.5..1222.5).
  list.SetScrollOffset(0);
  Frames(1);
  auto seven = std::find_if(list.cells().begin(), list.cells().end(), [](auto& c) { return c.index == 7; });
  ASSERT_NE(seven, list.cells().end());
  ExpectRect(seven->entity->GetComponent<RectTransform>()->canvasRect(), {440, 1222.5f - 210, 200, 105});

  binds = 0;
  list.SetCount(12);
  Frames(1);
  EXPECT_EQ(Shown(list), Range(0, 11));
  EXPECT_EQ(binds, 12) << "a new count binds every cell in view again";
}

TEST_F(ScrollListScreen, DraggingOnACellScrollsTheListInsteadOfClickingIt) {
  ScrollList& list = MakeList({1000, 525});
  list.columns = 5;
  list.cellSize = {200, 105};
  list.SetCount(100);
  Frames(1);
  int clicks = 0;
  for (const auto& cell : list.cells()) cell.entity->GetComponent<Button>()->AddListener([&] { ++clicks; });

  const Vec2 start = Screen({540, 900});
  Send(InputEventType::PointerDown, start);
  EXPECT_TRUE(input.pointerClaimed());
  for (int i = 1; i <= 7; ++i) Send(InputEventType::PointerMove, start + Vec2{0, -30.0f * i});
  EXPECT_NEAR(list.scrollOffset(), 210, 0.01) << "the content follows the finger once it starts dragging";
  Send(InputEventType::PointerUp, start + Vec2{0, -210});
  EXPECT_EQ(clicks, 0);
  Advance(3);
  EXPECT_GT(list.scrollOffset(), 210) << "coasts after the flick";
  EXPECT_FALSE(list.isMoving());
  EXPECT_FALSE(stick.isHeld());
}

// A chapter strip: cells 500 wide in a window 1000 wide (x 40..1040), so a
// cell in the centre has half a neighbour on each side.
class ScrollListStrip : public ScrollListScreen {
 protected:
  ScrollListStrip() : strip(MakeList({1000, 400})) {
    strip.direction = ScrollList::Direction::Horizontal;
    strip.snap = true;
    strip.cellSize = {500, 400};
    strip.SetCount(5);
    Frames(1);
  }
  ScrollList& strip;
};

TEST_F(ScrollListStrip, SettlesOnTheCellNearestTheCentreAndReportsIt) {
  EXPECT_EQ(Shown(strip), Range(0, 1));
  const Vec2 from = Screen({900, 960});
  // Slow drag of 1.6 cells to the left, held still before letting go.
  Send(InputEventType::PointerDown, from);
  for (int i = 1; i <= 8; ++i) Send(InputEventType::PointerMove, from + Vec2{-100.0f * i, 0});
  Frames(30);
  Send(InputEventType::PointerUp, from + Vec2{-800, 0});
  EXPECT_TRUE(snapped.empty()) << "reports once settled";
  Advance(0.5);
  EXPECT_EQ(snapped, std::vector<int>{2});
  EXPECT_FLOAT_EQ(strip.scrollOffset(), 1000);
  EXPECT_EQ(strip.snappedIndex(), 2);
  auto centre = std::find_if(strip.cells().begin(), strip.cells().end(), [](auto& c) { return c.index == 2; });
  ASSERT_NE(centre, strip.cells().end());
  ExpectRect(centre->entity->GetComponent<RectTransform>()->canvasRect(), {290, 760, 500, 400});
  EXPECT_EQ(Shown(strip), Range(1, 3));

  // A quick flick of less than half a cell still moves on by one.
  Drag(from, from + Vec2{-200, 0}, 2);
  Advance(0.5);
  EXPECT_EQ(snapped, (std::vector<int>{2, 3}));

  // Dragged past the end it settles on the last cell.
  Drag(from, from + Vec2{-2000, 0}, 10);
  Frames(30);
  Advance(0.5);
  EXPECT_EQ(snapped.back(), 4);
}

TEST_F(ScrollListStrip, JumpsAtOnceAndReportsTheCell) {
  strip.JumpTo(3);
  EXPECT_EQ(snapped, std::vector<int>{3});
  Frames(1);
  EXPECT_FLOAT_EQ(strip.scrollOffset(), 1500);
  EXPECT_EQ(Shown(strip), Range(2, 4));
  strip.JumpTo(9);
  EXPECT_EQ(snapped.back(), 4);
}

}  // namespace
}  // namespace engine
