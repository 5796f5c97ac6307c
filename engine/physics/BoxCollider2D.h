#pragma once
#include "engine/physics/Collider.h"
#include "engine/templates/FieldList.h"

namespace engine {

// A rectangle of `size` in local units, turned with the entity.
class BoxCollider2D : public Collider {
 public:
  Vec2 size() const { return size_; }
  void SetSize(Vec2 size) {
    size_ = size;
    Changed();
  }
  static void Fields(FieldList<BoxCollider2D>& f);
  WorldShape ComputeWorldShape() const override;

 private:
  Vec2 size_{1, 1};
};

}  // namespace engine
