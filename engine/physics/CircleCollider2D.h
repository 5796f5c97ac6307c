#pragma once
#include "engine/physics/Collider.h"
#include "engine/templates/FieldList.h"

namespace engine {

// A circle; its radius grows with the larger of the entity's x and y scales.
class CircleCollider2D : public Collider {
 public:
  float radius() const { return radius_; }
  void SetRadius(float radius) {
    radius_ = radius;
    Changed();
  }
  static void Fields(FieldList<CircleCollider2D>& f);
  WorldShape ComputeWorldShape() const override;

 private:
  float radius_ = 0.5f;
};

}  // namespace engine
