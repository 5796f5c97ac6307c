#pragma once
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/templates/FieldList.h"
#include "engine/templates/TemplateRef.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/UiBehaviour.h"
#include "engine/ui/UiRect.h"

namespace engine {

class Entity;
class Prefab;

// A long list drawn through a window: only the cells in view exist, and a
// cell that scrolls out is reused for the one scrolling in and bound again
// through `onBindCell`. Vertical lists are grids of `columns` cells per row
// that coast after a flick; horizontal lists are strips, and a snapping
// strip settles with a cell in its centre when let go and reports that
// cell's index through `onSnapped`. Dragging and settling run on real time.
// Drags that begin on a button inside the list scroll it.
class ScrollList : public UiBehaviour, public PointerHandler {
 public:
  enum class Direction : uint8_t { Vertical, Horizontal };

  Direction direction = Direction::Vertical;
  int columns = 1;
  Vec2 cellSize{200, 200};
  Vec2 spacing{0, 0};
  UiPadding padding;
  bool snap = false;
  // How long a snapping strip takes to settle, in seconds.
  float snapDuration = 0.2f;
  // The share of a coasting list's speed left after one second.
  float decelerationRate = 0.135f;
  TemplateRef cellTemplate;

  static void Fields(FieldList<ScrollList>& f);

  using BindCell = std::function<void(Entity& cell, int index)>;
  using Snapped = std::function<void(int index)>;
  BindCell onBindCell;
  Snapped onSnapped;

  // Cells are built from this (or from `cellTemplate` when none is set).
  void SetCellPrefab(const Prefab* prefab) { prefab_ = prefab; }
  // Sets the number of entries; every cell in view is bound again.
  void SetCount(int count);
  int count() const { return count_; }
  // Puts the entry (the row holding it in a grid) at the start of the view,
  // or for a strip in its centre, at once. A snapping strip reports it.
  void JumpTo(int index);
  // How far the content has moved, in canvas units from the start.
  float scrollOffset() const { return offset_; }
  void SetScrollOffset(float offset);
  // The strip's cell nearest its centre.
  int snappedIndex() const;
  bool isMoving() const { return dragging_ || snapping_ || velocity_ != 0; }

  struct Cell {
    Entity* entity;
    int index;
  };
  // The cells in view, bound to their entries.
  const std::vector<Cell>& cells() const { return cells_; }
  // Every cell entity made so far, in view or waiting.
  int builtCellCount() const { return static_cast<int>(cells_.size() + spare_.size()); }

  void ArrangeChildren() override;
  bool ClipsChildren() const override { return true; }
  bool DragsContent() const override { return true; }
  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event, bool over) override;
  void Update() override;

 private:
  bool vertical() const { return direction == Direction::Vertical; }
  int perLine() const { return vertical() ? (columns < 1 ? 1 : columns) : 1; }
  int lines() const { return (count_ + perLine() - 1) / perLine(); }
  float pitch() const { return vertical() ? cellSize.y + spacing.y : cellSize.x + spacing.x; }
  float cellLength() const { return vertical() ? cellSize.y : cellSize.x; }
  float viewLength() const;
  float leadingInset() const;
  float maxOffset() const;
  float ClampOffset(float offset) const;
  float AlongAxis(const PointerEvent& event) const;
  void Recycle();
  void PlaceCells();
  Entity* TakeCell();
  void StartSnap(int index);

  const Prefab* prefab_ = nullptr;
  int count_ = 0;
  float offset_ = 0;
  bool rebindAll_ = false;
  std::vector<Cell> cells_;
  std::vector<Entity*> spare_;

  bool dragging_ = false;
  float dragStartOffset_ = 0;
  float dragStartPoint_ = 0;
  float lastFrameOffset_ = 0;
  float velocity_ = 0;
  bool snapping_ = false;
  float snapFrom_ = 0;
  float snapTo_ = 0;
  float snapElapsed_ = 0;
  int snapIndex_ = 0;
};

bool TryParse(std::string_view name, ScrollList::Direction& out);

}  // namespace engine
