#pragma once
#include "engine/core/Component.h"
#include "engine/core/Entity.h"

namespace swarmbreak {

// A monster of the test arena: runs straight at the hero and goes back to
// its pool when it reaches it. (No collisions between monsters yet: they
// overlap where they crowd.)
class Chaser : public engine::Component {
 public:
  void OnSpawned() override;
  void FixedUpdate() override;

 private:
  engine::EntityRef hero_;
  float speed_ = 0;
  float reach_ = 0;
};

}  // namespace swarmbreak
