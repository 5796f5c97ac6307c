/*
 * Turns the pointer, or the keyboard while no press holds the stick, into two axes. Update first
 * settles whether the stick is held and then works out knob and axes from that, so UI claims must
 * be in before it runs.
 */
#include "engine/input/Joystick.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/VirtualJoysticks.h"

namespace engine {

Joystick* Joystick::Get(std::string_view name) {
  if (!World::HasCurrent()) return nullptr;
  auto* sticks = World::Current().FindSystem<VirtualJoysticks>();
  return sticks ? sticks->Find(name) : nullptr;
}

void Joystick::Update(const Input& input) {
  if (held_ && (!input.pointerHeld() || input.pointerClaimed())) held_ = false;
  // The press position decides, not where the pointer is now: with areaTop 0.3 on a 1000 pixel
  // high screen, its y must be at least 300.
  if (!held_ && input.pointerDown() && input.pointerHeld() && !input.pointerClaimed() &&
      input.pressPosition().y >= settings_.areaTop * input.screenSize().y) {
    held_ = true;
    base_ = input.pressPosition();
  }
  if (!held_) {
    knob_ = base_;
    axes_ = settings_.keyboard ? KeyboardAxes(input) : Vec2{};
    return;
  }
  Vec2 offset = input.pointerPosition() - base_;
  const float r = settings_.radius;
  if (offset.SqrMagnitude() > r * r) offset = offset.Normalized() * r;
  knob_ = base_ + offset;
  // Screen y grows downwards; the stick's vertical axis points up.
  axes_ = {offset.x / r, -offset.y / r};
}

Vec2 Joystick::KeyboardAxes(const Input& input) const {
  auto held = [&](SDL_Scancode a, SDL_Scancode b) { return input.GetKey(a) || input.GetKey(b); };
  Vec2 v{static_cast<float>(held(SDL_SCANCODE_D, SDL_SCANCODE_RIGHT) - held(SDL_SCANCODE_A, SDL_SCANCODE_LEFT)),
         static_cast<float>(held(SDL_SCANCODE_W, SDL_SCANCODE_UP) - held(SDL_SCANCODE_S, SDL_SCANCODE_DOWN))};
  // Opposite keys cancel out. A diagonal (1, 1) becomes about (0.71, 0.71), no longer than a
  // single key's push.
  return v.Normalized();
}

}  // namespace engine
