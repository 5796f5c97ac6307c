/*
 * Draws the held stick as two translucent white circles, reading its place from the input state,
 * and only in the test arena.
 */
#include "demos/JoystickOverlay.h"

#include "demos/TestArena.h"

#include "engine/core/World.h"
#include "engine/input/Joystick.h"
#include "engine/render/DebugShapes.h"

namespace swarmbreak {

// The battle draws its own stick on its screen.
void JoystickOverlay::Render() {
  if (world_.scenes().activeScene() != kTestArenaScene) return;
  const engine::Joystick* stick = engine::Joystick::Get("Movement");
  if (!stick || !stick->isHeld()) return;
  auto& shapes = world_.System<engine::DebugShapes>();
  shapes.FillScreenCircle(stick->basePosition(), stick->radius(), {1, 1, 1, 0.18f});
  // With the arena's stick radius of 60, the knob gets a radius of 27.
  shapes.FillScreenCircle(stick->knobPosition(), stick->radius() * 0.45f, {1, 1, 1, 0.55f});
}

}  // namespace swarmbreak
