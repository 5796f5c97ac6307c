#pragma once
#include <cstdint>
#include <string_view>

#include "engine/physics/Collider.h"
#include "engine/templates/FieldList.h"

namespace engine {

enum class CapsuleDirection : uint8_t { Vertical, Horizontal };
// Templates name directions by member: "Vertical", "Horizontal".
bool TryParse(std::string_view name, CapsuleDirection& out);

// A rectangle of `size` with round ends: a vertical capsule is size.x wide
// and size.y tall, its ends half circles of diameter size.x (a capsule
// shorter than it is wide is a circle). Turned with the entity.
class CapsuleCollider2D : public Collider {
 public:
  Vec2 size() const { return size_; }
  void SetSize(Vec2 size) {
    size_ = size;
    Changed();
  }
  CapsuleDirection direction() const { return direction_; }
  void SetDirection(CapsuleDirection direction) {
    direction_ = direction;
    Changed();
  }
  static void Fields(FieldList<CapsuleCollider2D>& f);
  WorldShape ComputeWorldShape() const override;

 private:
  Vec2 size_{0.5f, 1};
  CapsuleDirection direction_ = CapsuleDirection::Vertical;
};

}  // namespace engine
