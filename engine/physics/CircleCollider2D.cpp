/*
 * Builds a circle's world shape; uneven scale never squashes it, so radius 0.5 under scale (2, 3)
 * becomes 1.5.
 */
#include "engine/physics/CircleCollider2D.h"

#include <algorithm>

namespace engine {

WorldShape CircleCollider2D::ComputeWorldShape() const {
  Vec2 scale = WorldScale();
  WorldShape s;
  s.kind = ShapeKind::Circle;
  s.center = WorldCenter();
  s.radius = radius_ * std::max(scale.x, scale.y);
  return s;
}

void CircleCollider2D::Fields(FieldList<CircleCollider2D>& f) {
  f.Include<Collider>().Field("radius", &CircleCollider2D::radius_);
}

}  // namespace engine
