#pragma once
#include <SDL2/SDL_surface.h>

#include <optional>
#include <string>

#include "engine/core/Vector.h"

namespace engine {

// Turns SVG art into RGBA surfaces. Art files state their size with the root's
// width and height attributes, authored at a known number of pixels per world unit;
// the rasteriser redraws them at whatever pixels per unit the screen needs.
class SvgRasterizer {
 public:
  // Art is authored at most this many pixels wide and high, and never drawn
  // larger: beyond it one sprite would take more memory than a whole atlas.
  static constexpr float kLargestPixels = 4096;
  static std::string LargestText();

  // The root element's width and height in pixels, or nothing if either is
  // missing, not above 0 or above kLargestPixels.
  static std::optional<Vec2> ReadAuthoredSize(const std::string& svgText);

  // Draws the file so that one world unit covers `pixelsPerUnit` pixels.
  // Returns null and sets `error` when the file cannot be read or drawn, or
  // would be drawn larger than kLargestPixels.
  // The caller owns the surface (SDL_FreeSurface).
  static SDL_Surface* Rasterize(const std::string& path, float authoredPixelsPerUnit,
                                float pixelsPerUnit, std::string& error);
};

}  // namespace engine
