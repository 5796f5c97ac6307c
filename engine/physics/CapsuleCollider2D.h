#pragma once
#include <cstdint>

#include "engine/physics/Collider.h"

namespace engine {

enum class CapsuleDirection : uint8_t { Vertical, Horizontal };

// A rectangle of `size` with round ends: a vertical capsule is size.x wide
// and size.y tall, its ends half circles of diameter size.x (a capsule
// shorter than it is wide is a circle). Turned with the entity.
class CapsuleCollider2D : public Collider {
 public:
  Vec2 size{0.5f, 1};
  CapsuleDirection direction = CapsuleDirection::Vertical;
  WorldShape ComputeWorldShape() const override;
};

}  // namespace engine
