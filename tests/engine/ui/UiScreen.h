#pragma once
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/VirtualJoysticks.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "tests/support/TestWorld.h"

namespace engine::testing {

// A world with the pointer, the Movement stick and the interface, on a
// screen of a given size, with helpers to build rectangles and press.
class UiScreen : public TestWorld {
 protected:
  explicit UiScreen(Vec2 screen = {450, 900}) {
    Resize(screen);
  }

  void Resize(Vec2 screen) {
    input.Queue({InputEventType::ScreenSize, screen.x, screen.y});
    Frames(1);
  }

  Canvas& MakeCanvas(Vec2 reference = {1080, 1920}, float match = 0) {
    Entity* e = world.CreateEntity("Canvas");
    RectTransform::Of(*e);
    Canvas* canvas = e->AddComponent<Canvas>();
    canvas->referenceResolution = reference;
    canvas->matchWidthOrHeight = match;
    return *canvas;
  }

  // A rectangle pinned at `anchor` of its parent, by its centre unless told.
  RectTransform& Rect(std::string name, Entity& parent, Vec2 anchor, Vec2 position, Vec2 size,
                      Vec2 pivot = {0.5f, 0.5f}) {
    Entity* e = world.CreateEntity(std::move(name), &parent);
    RectTransform& rect = RectTransform::Of(*e);
    rect.SetAnchors(anchor, anchor);
    rect.pivot = pivot;
    rect.anchoredPosition = position;
    rect.sizeDelta = size;
    return rect;
  }

  void Send(InputEventType type, Vec2 at) {
    input.Queue({type, at.x, at.y});
    Frames(1);
  }
  void Tap(Vec2 at) {
    Send(InputEventType::PointerDown, at);
    Send(InputEventType::PointerUp, at);
  }
  // Presses at `from`, moves to `to` in `steps` frames, holds a frame, lifts.
  void Drag(Vec2 from, Vec2 to, int steps = 8) {
    Send(InputEventType::PointerDown, from);
    for (int i = 1; i <= steps; ++i) Send(InputEventType::PointerMove, Vec2::Lerp(from, to, float(i) / steps));
    Frames(1);
    Send(InputEventType::PointerUp, to);
  }

  Input& input = world.System<Input>();
  VirtualJoysticks& sticks = world.System<VirtualJoysticks>();
  UiSystem& ui = world.System<UiSystem>();
  Joystick& stick = sticks.Add("Movement", {.radius = 50, .areaTop = 0.3f, .keyboard = false});
};

inline void ExpectRect(const UiRect& actual, const UiRect& expected, float tolerance = 0.01f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.width, expected.width, tolerance);
  EXPECT_NEAR(actual.height, expected.height, tolerance);
}

}  // namespace engine::testing
