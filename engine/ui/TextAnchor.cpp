/*
 * Reads anchors by name and gives their fractions, counting on the enum's row-by-row order.
 */
#include "engine/ui/TextAnchor.h"

namespace engine {
namespace {
// Must keep the enum's order, as the index becomes the value.
constexpr std::string_view kNames[] = {"UpperLeft",  "UpperCenter",  "UpperRight", "MiddleLeft", "MiddleCenter",
                                       "MiddleRight", "LowerLeft", "LowerCenter", "LowerRight"};
}

bool TryParse(std::string_view name, TextAnchor& out) {
  for (int i = 0; i < 9; ++i)
    if (kNames[i] == name) {
      out = static_cast<TextAnchor>(i);
      return true;
    }
  return false;
}

Vec2 AnchorFraction(TextAnchor anchor) {
  const int i = static_cast<int>(anchor);
  // MiddleRight is 5: column 2, row 1, so (1, 0.5).
  return {(i % 3) * 0.5f, 1.0f - (i / 3) * 0.5f};
}

}  // namespace engine
