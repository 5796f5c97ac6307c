#pragma once
#include "engine/core/WorldSystem.h"

namespace engine {
class World;
}

namespace swarmbreak {

// Draws the Movement stick, base and knob, where the thumb holds it.
class JoystickOverlay : public engine::WorldSystem {
 public:
  explicit JoystickOverlay(engine::World& world) : world_(world) {}
  // Over the world's shapes.
  int order() const override { return 200; }
  void Render() override;

 private:
  engine::World& world_;
};

}  // namespace swarmbreak
