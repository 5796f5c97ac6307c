#pragma once
#include <SDL2/SDL_rect.h>

#include <vector>

namespace engine {

// Where one rectangle went: a page and a place on it. Page -1 means the rectangle
// (with its padding) is larger than a whole page.
struct AtlasPlace {
  int page = -1;
  SDL_Rect rect{0, 0, 0, 0};
};

struct AtlasLayout {
  std::vector<AtlasPlace> places;  // in the order the sizes were given
  std::vector<SDL_Point> pageExtents;  // used width and height of each page, padding included
};

// Packs sprite rectangles into pages with skyline bottom-left packing, tallest
// first. Every rectangle keeps `padding` pixels of clear space to its neighbours
// and to the page edges, so the atlas can extrude sprite edges into that space.
class AtlasPacker {
 public:
  AtlasPacker(int pageWidth, int pageHeight, int padding);

  AtlasLayout Pack(const std::vector<SDL_Point>& sizes) const;

 private:
  int pageWidth_;
  int pageHeight_;
  int padding_;
};

}  // namespace engine
