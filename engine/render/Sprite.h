#pragma once
#include <SDL2/SDL_rect.h>

#include "engine/core/Vector.h"

namespace engine {

// A drawable piece of an atlas page. The pivot is the point the sprite is placed
// and rotated at, as a fraction of its size measured from its top-left corner
// (as drawn in the art file): feet are near (0.5, 1), an item's centre (0.5, 0.5).
struct Sprite {
  int page = 0;
  SDL_Rect source{0, 0, 0, 0};  // pixels on the page
  Vec2 pivot{0.5f, 0.5f};
  Vec2 size;                    // world units
  bool placeholder = false;     // the magenta stand-in for a sprite that failed to load
  // The same art mirrored left to right on the same page, for drawing it
  // flipped; empty when there is none.
  SDL_Rect mirroredSource{0, 0, 0, 0};
};

}  // namespace engine
