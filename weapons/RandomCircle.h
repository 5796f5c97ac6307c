#pragma once
#include "engine/core/Vector.h"

namespace swarmbreak {

// Uniform draws over the unit disc, from the game's one generator.
class RandomCircle {
 public:
  // A point inside the circle of radius 1 about the origin.
  static engine::Vec2 InsideUnitCircle();
};

}  // namespace swarmbreak
