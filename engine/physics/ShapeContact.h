#pragma once
#include "engine/physics/WorldShape.h"

namespace engine {

// How two touching shapes meet: the unit normal points from the first shape
// to the second, and depth is how far they overlap along it.
struct ShapeContact {
  Vec2 normal{1, 0};
  float depth = 0;

  // True when a and b overlap (touching counts); fills the normal and depth.
  static bool Test(const WorldShape& a, const WorldShape& b, ShapeContact& out);
  static bool ContainsPoint(const WorldShape& shape, Vec2 point);
};

}  // namespace engine
