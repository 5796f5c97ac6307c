/*
 * Reads the stick in Update and moves in FixedUpdate; moveDirection_ carries the latest direction
 * between them.
 */
#include "demos/ArenaHero.h"

#include "engine/core/Clock.h"
#include "engine/core/Transform.h"
#include "engine/input/Joystick.h"

namespace swarmbreak {

using engine::Vec2;

void ArenaHero::Update() {
  const engine::Joystick* stick = engine::Joystick::Get("Movement");
  const Vec2 axes = stick ? stick->axes() : Vec2{};
  // The threshold prevents a division by zero at rest. Axes (0.3, 0.4) become (0.6, 0.8).
  moveDirection_ = axes.Magnitude() > 0.00001f ? axes / axes.Magnitude() : Vec2{};
}

void ArenaHero::FixedUpdate() {
  transform().Translate(engine::Vec3(moveDirection_ * (kSpeed * engine::Time::fixedDeltaTime())));
}

}  // namespace swarmbreak
