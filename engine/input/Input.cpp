/*
 * Turns the events queued since the last frame into the state this frame reads. One-frame flags
 * are cleared before the events are applied, so a press and release arriving together leave both
 * pointerDown_ and pointerUp_ set while pointerHeld_ is false.
 */
#include "engine/input/Input.h"

namespace engine {

void Input::BeforeUpdate() {
  pointerDown_ = false;
  pointerUp_ = false;
  keysPressed_.fill(false);
  // The claim outlives the release by one frame, so readers of pointerUp_ can still see it.
  if (!pointerHeld_) pointerClaimed_ = false;
  for (const InputEvent& event : pending_) Apply(event);
  pending_.clear();
}

void Input::Apply(const InputEvent& event) {
  const Vec2 at{event.x, event.y};
  const bool knownKey = event.key >= 0 && event.key < SDL_NUM_SCANCODES;
  switch (event.type) {
    case InputEventType::PointerDown:
      pointerDown_ = true;
      pointerHeld_ = true;
      pointerClaimed_ = false;
      pointerPosition_ = pressPosition_ = at;
      break;
    case InputEventType::PointerMove:
      pointerPosition_ = at;
      break;
    case InputEventType::PointerUp:
      pointerUp_ = true;
      pointerHeld_ = false;
      pointerPosition_ = at;
      break;
    case InputEventType::KeyDown:
      if (!knownKey) break;
      // A held key can send repeated KeyDown events; only the first counts as a press.
      if (!keysHeld_[event.key]) keysPressed_[event.key] = true;
      keysHeld_[event.key] = true;
      break;
    case InputEventType::KeyUp:
      if (knownKey) keysHeld_[event.key] = false;
      break;
    case InputEventType::ScreenSize:
      screenSize_ = at;
      break;
  }
}

void Input::ClaimPointer() {
  if (pointerHeld_ || pointerUp_) pointerClaimed_ = true;
}

}  // namespace engine
