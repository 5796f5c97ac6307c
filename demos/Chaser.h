#pragma once
#include "engine/core/Component.h"
#include "engine/core/Entity.h"

namespace engine {
class Rigidbody2D;
}

namespace swarmbreak {

// A monster of the test arena: runs straight at the hero, shouldering the
// others aside through physics, and goes back to its pool when it reaches it.
class Chaser : public engine::Component {
 public:
  void Awake() override;
  void OnSpawned() override;
  void FixedUpdate() override;

 private:
  engine::Rigidbody2D* body_ = nullptr;
  engine::EntityRef hero_;
  float speed_ = 0;
  float reach_ = 0;
};

}  // namespace swarmbreak
