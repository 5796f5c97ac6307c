#pragma once
#include "engine/core/Component.h"
#include "engine/core/Vector.h"

namespace swarmbreak {

// The test arena's hero: goes where the Movement stick points, always at
// full speed whatever the stick's amplitude.
class ArenaHero : public engine::Component {
 public:
  static constexpr float kSpeed = 4;
  static constexpr float kRadius = 0.4f;

  void Update() override;
  void FixedUpdate() override;

 private:
  engine::Vec2 moveDirection_;
};

}  // namespace swarmbreak
