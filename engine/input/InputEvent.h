#pragma once
#include <cstdint>

namespace engine {

enum class InputEventType : uint8_t { PointerDown, PointerMove, PointerUp, KeyDown, KeyUp, ScreenSize };

// One thing the player (or the window) did between two frames. Pointer
// positions are screen pixels from the top left; `key` is an SDL scancode;
// a ScreenSize event carries the new width and height in x and y.
struct InputEvent {
  InputEventType type = InputEventType::PointerMove;
  float x = 0;
  float y = 0;
  int key = 0;
  bool operator==(const InputEvent&) const = default;
};

}  // namespace engine
