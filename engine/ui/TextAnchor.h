#pragma once
#include <cstdint>
#include <string_view>

#include "engine/core/Vector.h"

namespace engine {

// Where content sits in its rectangle: a label's text, a layout group's children.
enum class TextAnchor : uint8_t {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight,
};

bool TryParse(std::string_view name, TextAnchor& out);

// The anchor as a fraction of the rectangle from its lower-left corner:
// UpperLeft is (0, 1), MiddleCenter (0.5, 0.5).
Vec2 AnchorFraction(TextAnchor anchor);

}  // namespace engine
