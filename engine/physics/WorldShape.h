#pragma once
#include <algorithm>
#include <cstdint>

#include "engine/core/Vector.h"

namespace engine {

enum class ShapeKind : uint8_t { Circle, Box, Capsule };

// An axis-aligned rectangle in world units.
struct Aabb {
  Vec2 min, max;
  bool Overlaps(const Aabb& o) const {
    return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y;
  }
  Aabb Expanded(float by) const { return {{min.x - by, min.y - by}, {max.x + by, max.y + by}}; }
};

// A collider's shape placed in the world for one step. A circle is its
// centre and radius; a box its centre, half sizes and its local x axis; a
// capsule the segment centre ± axis × halfLength swept by radius.
struct WorldShape {
  ShapeKind kind = ShapeKind::Circle;
  Vec2 center;
  float radius = 0;
  Vec2 halfSize;
  Vec2 axis{1, 0};
  float halfLength = 0;

  Aabb Bounds() const {
    switch (kind) {
      case ShapeKind::Circle:
        return {{center.x - radius, center.y - radius}, {center.x + radius, center.y + radius}};
      case ShapeKind::Box: {
        float ex = std::abs(axis.x) * halfSize.x + std::abs(axis.y) * halfSize.y;
        float ey = std::abs(axis.y) * halfSize.x + std::abs(axis.x) * halfSize.y;
        return {{center.x - ex, center.y - ey}, {center.x + ex, center.y + ey}};
      }
      case ShapeKind::Capsule: {
        float ex = std::abs(axis.x) * halfLength + radius;
        float ey = std::abs(axis.y) * halfLength + radius;
        return {{center.x - ex, center.y - ey}, {center.x + ex, center.y + ey}};
      }
    }
    return {center, center};
  }
};

}  // namespace engine
