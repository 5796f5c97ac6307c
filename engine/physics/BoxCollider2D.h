#pragma once
#include "engine/physics/Collider.h"
#include "engine/templates/FieldList.h"

namespace engine {

// A rectangle of `size` in local units, turned with the entity.
class BoxCollider2D : public Collider {
 public:
  Vec2 size{1, 1};
  static void Fields(FieldList<BoxCollider2D>& f);
  WorldShape ComputeWorldShape() const override;
};

}  // namespace engine
