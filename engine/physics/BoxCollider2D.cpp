/*
 * Builds a box's world shape from its local size and the entity's absolute scale and rotation.
 */
#include "engine/physics/BoxCollider2D.h"

#include "engine/core/Transform.h"

namespace engine {

WorldShape BoxCollider2D::ComputeWorldShape() const {
  Vec2 scale = WorldScale();
  WorldShape s;
  s.kind = ShapeKind::Box;
  s.center = WorldCenter();
  // Half extents: size (2, 1) under scale (3, 1) gives (3, 0.5).
  s.halfSize = {size_.x * scale.x * 0.5f, size_.y * scale.y * 0.5f};
  float degrees = transform().rotation();
  s.axis = degrees == 0 ? Vec2{1, 0} : Vec2::FromAngle(degrees);
  return s;
}

void BoxCollider2D::Fields(FieldList<BoxCollider2D>& f) {
  f.Include<Collider>().Field("size", &BoxCollider2D::size_);
}

}  // namespace engine
