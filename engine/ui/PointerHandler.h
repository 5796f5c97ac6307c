#pragma once
#include "engine/core/Vector.h"

namespace engine {

class Canvas;

// One step of a press, in screen pixels and in the units of the canvas of
// the widget that took it.
struct PointerEvent {
  Vec2 screenPosition;
  Vec2 canvasPosition;
  Vec2 pressCanvasPosition;
  const Canvas* canvas = nullptr;
};

// A widget that takes presses. The interface system gives a press to the
// first handler at or above the top-most raycast target under the finger;
// that handler then sees every step of the press until it ends.
class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
  virtual void OnPointerDown(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  // `over` is true when the finger lifts over the widget that took the press.
  virtual void OnPointerUp(const PointerEvent&, bool /*over*/) {}
  // The press was taken away (a scroll list around it started dragging).
  virtual void OnPointerCancel() {}
  // A scroll list: it takes over presses that start dragging on the widgets
  // inside it.
  virtual bool DragsContent() const { return false; }
};

}  // namespace engine
