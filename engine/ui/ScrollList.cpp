/*
 * Scrolls through count_ items using cell entities only for the lines the view touches. offset_ is
 * the distance scrolled: a drag sets it from the finger, and Update moves it on by snapping or
 * coasting. ArrangeChildren then clamps it, hands cells to the visible indices and places them.
 * Cells that leave the view wait in spare_ and are filled again through onBindCell.
 */
#include "engine/ui/ScrollList.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Entity.h"
#include "engine/core/Prefab.h"
#include "engine/core/World.h"
#include "engine/templates/FieldCodec.h"
#include "engine/templates/Template.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {
// Below this speed (canvas units a second) a coasting list stops.
constexpr float kRestingSpeed = 10;
}  // namespace

// The match is exact, and `out` keeps its value when the name is unknown.
bool TryParse(std::string_view name, ScrollList::Direction& out) {
  if (name == "Vertical") out = ScrollList::Direction::Vertical;
  else if (name == "Horizontal") out = ScrollList::Direction::Horizontal;
  else return false;
  return true;
}

void ScrollList::Fields(FieldList<ScrollList>& f) {
  f.Field("direction", &ScrollList::direction).Field("columns", &ScrollList::columns);
  f.Field("cellSize", &ScrollList::cellSize).Field("spacing", &ScrollList::spacing);
  f.Field("padding", &ScrollList::padding).Field("snap", &ScrollList::snap);
  f.Field("snapDuration", &ScrollList::snapDuration).Field("decelerationRate", &ScrollList::decelerationRate);
  f.Field("cellTemplate", &ScrollList::cellTemplate);
}

void ScrollList::SetCount(int count) {
  count_ = std::max(0, count);
  // Binding waits for the next ArrangeChildren, where Recycle also takes away cells past the new
  // count.
  rebindAll_ = true;
}

void ScrollList::JumpTo(int index) {
  dragging_ = snapping_ = false;
  velocity_ = 0;
  const int line = std::clamp(index, 0, std::max(0, count_ - 1)) / perLine();
  offset_ = ClampOffset(line * pitch());
  if (snap && !vertical() && count_ > 0 && onSnapped) onSnapped(snappedIndex());
}

void ScrollList::SetScrollOffset(float offset) {
  snapping_ = false;
  velocity_ = 0;
  offset_ = ClampOffset(offset);
}

int ScrollList::snappedIndex() const {
  if (count_ == 0) return 0;
  // Rounds to the nearest cell: an offset of 260 at a pitch of 100 gives 3.
  return std::clamp(static_cast<int>(std::lround(offset_ / pitch())), 0, count_ - 1);
}

float ScrollList::viewLength() const {
  const RectTransform* rect = rectTransform();
  if (!rect) return 0;
  return vertical() ? rect->rect().height : rect->rect().width;
}

// A snapping strip keeps half a view less half a cell before its first cell,
// so that every cell, the first and last included, can sit in the centre.
float ScrollList::leadingInset() const {
  if (snap && !vertical()) return (viewLength() - cellLength()) * 0.5f;
  return vertical() ? padding.top : padding.left;
}

float ScrollList::maxOffset() const {
  if (count_ == 0) return 0;
  // No gap follows the last line, so one spacing comes off: 5 lines at a pitch of 110 with spacing
  // 10 take 540.
  const float linesLength = lines() * pitch() - (vertical() ? spacing.y : spacing.x);
  // The offset that centres the last cell: 540 less a cell of 100 is 440, which is 4 * 110.
  if (snap && !vertical()) return linesLength - cellLength();
  const float trailing = vertical() ? padding.bottom : padding.right;
  // Content shorter than the view gives 0, so it does not scroll.
  return std::max(0.0f, leadingInset() + linesLength + trailing - viewLength());
}

float ScrollList::ClampOffset(float offset) const {
  // Before the first layout the view's size is unknown; the next one clamps.
  if (viewLength() <= 0) return std::max(0.0f, offset);
  return std::clamp(offset, 0.0f, maxOffset());
}

void ScrollList::ArrangeChildren() {
  // Clamped first, because the count or the view's size may have changed since offset_ was set.
  offset_ = ClampOffset(offset_);
  Recycle();
  PlaceCells();
}

// Spare cells come first, still showing their old item until bound. Returns null when there is
// neither a spare nor a prefab.
Entity* ScrollList::TakeCell() {
  if (!spare_.empty()) {
    Entity* cell = spare_.back();
    spare_.pop_back();
    return cell;
  }
  const Prefab* prefab = prefab_ ? prefab_ : cellTemplate.get();
  if (!prefab) return nullptr;
  Entity* cell = prefab->Instantiate(world(), &entity());
  RectTransform::Of(*cell);
  return cell;
}

void ScrollList::Recycle() {
  const float inset = leadingInset();
  const float view = viewLength();
  const int lastLine = lines() - 1;
  // Lines that merely touch an edge are left out. With no inset, cells of 100, a pitch of 110, a
  // view of 300 and an offset of 250, first is floor(150 / 110) + 1 = 2 and last is ceil(550 /
  // 110) - 1 = 4.
  const int first = std::max(0, static_cast<int>(std::floor((offset_ - inset - cellLength()) / pitch())) + 1);
  const int last = std::min(lastLine, static_cast<int>(std::ceil((offset_ + view - inset) / pitch())) - 1);
  const int firstIndex = first * perLine();
  // count_ - 1 cuts off a part-filled last line; for an empty list it is -1, so every cell is put
  // aside.
  const int lastIndex = std::min(count_ - 1, (last + 1) * perLine() - 1);

  for (size_t i = 0; i < cells_.size();) {
    Cell& cell = cells_[i];
    if (cell.index >= firstIndex && cell.index <= lastIndex) {
      if (rebindAll_ && onBindCell) onBindCell(*cell.entity, cell.index);
      ++i;
      continue;
    }
    spare_.push_back(cell.entity);
    // The last cell fills the gap, and i stays put so that this cell is checked next.
    cells_[i] = cells_.back();
    cells_.pop_back();
  }
  rebindAll_ = false;

  for (int index = firstIndex; index <= lastIndex; ++index) {
    const bool shown = std::any_of(cells_.begin(), cells_.end(), [&](const Cell& c) { return c.index == index; });
    if (shown) continue;
    Entity* cell = TakeCell();
    if (!cell) break;
    cell->SetActive(true);
    cells_.push_back({cell, index});
    if (onBindCell) onBindCell(*cell, index);
  }
  // Switched off only now, so a cell that just changed its index was not turned off and on again
  // in between.
  for (Entity* cell : spare_) cell->SetActive(false);
}

void ScrollList::PlaceCells() {
  const RectTransform* rect = rectTransform();
  if (!rect) return;
  const Vec2 view = rect->rect().size();
  const float inset = leadingInset();
  for (const Cell& cell : cells_) {
    RectTransform& cellRect = RectTransform::Of(*cell.entity);
    const int line = cell.index / perLine();
    const int column = cell.index % perLine();
    // Negative for a line partly scrolled out past the start.
    const float along = inset + line * pitch() - offset_;
    if (vertical())
      cellRect.PlaceFromTopLeft({padding.left + column * (cellSize.x + spacing.x), along}, cellSize);
    else
      cellRect.PlaceFromTopLeft({along, (view.y - cellSize.y) * 0.5f}, cellSize);
  }
}

float ScrollList::AlongAxis(const PointerEvent& event) const {
  const RectTransform* rect = rectTransform();
  const Vec2 local = rect ? rect->CanvasToLocal(event.canvasPosition) : event.canvasPosition;
  // Content follows the finger: dragging up shows later rows, dragging
  // left later cells.
  return vertical() ? local.y : -local.x;
}

void ScrollList::OnPointerDown(const PointerEvent& event) {
  dragging_ = true;
  snapping_ = false;
  velocity_ = 0;
  dragStartOffset_ = lastFrameOffset_ = offset_;
  dragStartPoint_ = AlongAxis(event);
}

void ScrollList::OnDrag(const PointerEvent& event) {
  if (!dragging_) return;
  // Measured from the press point, not the previous step, so a finger that overshoots an end must
  // come back that far before the list moves again.
  offset_ = ClampOffset(dragStartOffset_ + AlongAxis(event) - dragStartPoint_);
}

void ScrollList::OnPointerUp(const PointerEvent&, bool) {
  if (!dragging_) return;
  // A list that does not snap keeps velocity_, and Update coasts on with it.
  dragging_ = false;
  if (snap && !vertical() && count_ > 0) {
    // A flick carries on to where it would coast in a tenth of a second.
    const float aim = offset_ + velocity_ * 0.1f;
    // Left in place, the speed would set the list coasting again once the snap ends.
    velocity_ = 0;
    // At offset 120, speed 600 and pitch 100 the aim is 180, so the strip goes to cell 2.
    StartSnap(std::clamp(static_cast<int>(std::lround(aim / pitch())), 0, count_ - 1));
  }
}

void ScrollList::StartSnap(int index) {
  snapping_ = true;
  snapIndex_ = index;
  snapFrom_ = offset_;
  snapTo_ = ClampOffset(index * pitch());
  snapElapsed_ = 0;
}

void ScrollList::Update() {
  // Unscaled time keeps the list moving while the game's clock is slowed or paused.
  const float dt = world().clock().unscaledDeltaTime;
  if (dt <= 0) return;
  if (dragging_) {
    // A running average that evens out jerky finger steps: at 60 frames a second each frame counts
    // for a sixth. The min stops a long frame from overshooting.
    velocity_ = Lerp(velocity_, (offset_ - lastFrameOffset_) / dt, std::min(1.0f, dt * 10));
    lastFrameOffset_ = offset_;
    return;
  }
  if (snapping_) {
    snapElapsed_ += dt;
    const float t = snapDuration > 0 ? Clamp01(snapElapsed_ / snapDuration) : 1;
    // Fast at first, then slowing: halfway through the time, 1 - 0.125 = 0.875 of the way is done.
    const float eased = 1 - (1 - t) * (1 - t) * (1 - t);
    offset_ = Lerp(snapFrom_, snapTo_, eased);
    if (t >= 1) {
      offset_ = snapTo_;
      // Cleared before the callback, so a motion that the listener starts is not undone here.
      snapping_ = false;
      if (onSnapped) onSnapped(snapIndex_);
    }
    return;
  }
  if (velocity_ != 0) {
    // Raising the rate to dt makes the slowing independent of the frame rate: a rate of 0.1 leaves
    // a tenth of the speed after one second.
    velocity_ *= std::pow(decelerationRate, dt);
    const float next = ClampOffset(offset_ + velocity_ * dt);
    // A clamped result differs from the plain sum, which means an end was reached and the motion
    // stops.
    if (next != offset_ + velocity_ * dt || std::fabs(velocity_) < kRestingSpeed) velocity_ = 0;
    offset_ = next;
  }
}

}  // namespace engine
