#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Entity.h"
#include "engine/core/Vector.h"
#include "engine/core/WorldSystem.h"
#include "engine/input/InputOrder.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/UiRect.h"

namespace engine {

class Canvas;
class Component;
class Graphic;
class Input;
class PointerHandler;
class RectTransform;
class World;

// Lays out every canvas, and gives presses to the interface before the
// joystick reads them: the top-most raycast target under a new press (the
// last one drawn) claims the pointer, and the widget it belongs to follows
// the press until the finger lifts. Drawing is the UiRenderer's.
class UiSystem : public WorldSystem {
 public:
  // Makes the input and tween systems it relies on.
  explicit UiSystem(World& world);

  int order() const override { return InputOrder::PointerClaims; }
  void BeforeUpdate() override;
  void SceneUnloading() override { pressed_ = {}; }

  // Insets of the display that content must keep clear of, in screen pixels.
  void SetSafeAreaInsets(UiPadding pixels) { safeInsets_ = pixels; }
  const UiPadding& safeAreaInsets() const { return safeInsets_; }

  // How far (in canvas units) a press on a widget inside a scroll list may
  // move before the list takes it over as a drag.
  float dragThreshold = 24;

  // Computes every rectangle for the current screen size and gathers what
  // to draw. Runs before routing presses and again before drawing.
  void Layout();

  struct DrawItem {
    Graphic* graphic;
    const RectTransform* rect;
    const Canvas* canvas;
    Color tint;
    UiRect clip;
    bool clipped;
  };
  // Everything to draw, bottom first, from the last layout.
  const std::vector<DrawItem>& drawList() const { return drawList_; }
  // The top-most raycast target under a screen point, or null.
  Graphic* HitTest(Vec2 screenPoint) const;

 private:
  friend class Canvas;
  void AddCanvas(Canvas& canvas);
  void RemoveCanvas(Canvas& canvas);

  struct Press {
    EntityRef entity;
    Component* component = nullptr;
    PointerHandler* handler = nullptr;
    Vec2 pressCanvas;
    Vec2 lastScreen;
  };
  void Visit(Entity& entity, const Canvas& canvas, Color tint, const UiRect* clip);
  void RoutePointer();
  void BeginPress(Vec2 screen);
  void HandOverToScrollingAncestor(const Canvas& canvas, Vec2 screen);
  bool PressAlive() const;
  PointerEvent EventAt(const Canvas& canvas, Vec2 screen) const;
  // The first enabled pointer handler at or above `entity`.
  static Press HandlerAt(Entity* entity);

  World& world_;
  Input& input_;
  struct CanvasEntry {
    Canvas* canvas;
    uint64_t serial;
  };
  std::vector<CanvasEntry> canvases_;
  uint64_t nextSerial_ = 0;
  std::vector<DrawItem> drawList_;
  UiPadding safeInsets_;
  Press pressed_;
};

}  // namespace engine
