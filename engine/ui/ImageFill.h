#pragma once
#include <cstdint>
#include <string_view>

#include "engine/ui/UiMesh.h"

namespace engine {

// How a filled image shows part of itself: a bar that grows from one side,
// or a clock hand that sweeps round the centre.
enum class FillMethod : uint8_t { Horizontal, Vertical, Radial360 };
// Where the fill starts: Left or Right for a horizontal bar, Bottom or Top
// for a vertical one, and the side the hand starts at for a radial sweep.
enum class FillOrigin : uint8_t { Left, Right, Bottom, Top };

bool TryParse(std::string_view name, FillMethod& out);
bool TryParse(std::string_view name, FillOrigin& out);

struct FillSettings {
  FillMethod method = FillMethod::Horizontal;
  FillOrigin origin = FillOrigin::Left;
  float amount = 1;        // 0 shows nothing, 1 all
  bool clockwise = true;   // radial sweeps only
};

// Adds the shown part of an image covering `rect` (textured by `uv`). The
// radial sweep is even in the image's own proportions: a quarter of it is
// always one quadrant, whatever the rectangle's shape.
void AddFilledImage(UiMesh& mesh, const UiRect& rect, const UiRect& uv, Color color, const FillSettings& fill);

}  // namespace engine
