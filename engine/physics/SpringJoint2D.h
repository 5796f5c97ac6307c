#pragma once
#include "engine/core/Component.h"
#include "engine/templates/FieldList.h"

namespace engine {

class Rigidbody2D;

// Ties the dynamic body of this entity to `connectedBody` by a spring that
// rests at `distance`: the body trails its anchor and settles `distance`
// behind it. `frequency` (Hz) is the spring's stiffness, `dampingRatio` 1
// settles without swinging; a frequency of 0 holds the distance rigidly.
class SpringJoint2D : public Component {
 public:
  Rigidbody2D* connectedBody = nullptr;
  float distance = 1;
  float frequency = 2;
  float dampingRatio = 0.7f;
  static void Fields(FieldList<SpringJoint2D>& f);

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;
  int index_ = -1;
};

}  // namespace engine
