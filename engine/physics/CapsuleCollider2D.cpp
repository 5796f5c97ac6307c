/*
 * Builds a capsule's world shape: a centre line along its direction and a radius around it.
 */
#include "engine/physics/CapsuleCollider2D.h"

#include <algorithm>

#include "engine/core/Transform.h"

namespace engine {

WorldShape CapsuleCollider2D::ComputeWorldShape() const {
  Vec2 scale = WorldScale();
  Vec2 scaled{size_.x * scale.x, size_.y * scale.y};
  const bool vertical = direction_ == CapsuleDirection::Vertical;
  float across = vertical ? scaled.x : scaled.y;
  float along = vertical ? scaled.y : scaled.x;
  WorldShape s;
  s.kind = ShapeKind::Capsule;
  s.center = WorldCenter();
  s.radius = across * 0.5f;
  // Size 0.5 by 1 gives radius 0.25 and halfLength 0.25. The clamp keeps a capsule wider than it
  // is long from getting a negative length.
  s.halfLength = std::max(0.0f, along * 0.5f - s.radius);
  s.axis = Vec2::FromAngle(transform().rotation() + (vertical ? 90.0f : 0.0f));
  return s;
}

void CapsuleCollider2D::Fields(FieldList<CapsuleCollider2D>& f) {
  f.Include<Collider>().Field("size", &CapsuleCollider2D::size_).Field("direction", &CapsuleCollider2D::direction_);
}

}  // namespace engine
