#pragma once
#include <SDL2/SDL_scancode.h>

#include <array>
#include <vector>

#include "engine/core/Vector.h"
#include "engine/core/WorldSystem.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputOrder.h"

namespace engine {

class World;

// The pointer (one finger or the mouse) and the keyboard as the current frame
// sees them. Events queued between frames are applied in order at the start
// of the next frame, so everything in one frame reads the same state.
class Input : public WorldSystem {
 public:
  explicit Input(World&) { pending_.reserve(64); }

  int order() const override { return InputOrder::Latch; }
  void BeforeUpdate() override;

  // From the frame driver (or a test, or a bot), between frames.
  void Queue(const InputEvent& event) { pending_.push_back(event); }

  bool pointerDown() const { return pointerDown_; }
  bool pointerHeld() const { return pointerHeld_; }
  bool pointerUp() const { return pointerUp_; }
  Vec2 pointerPosition() const { return pointerPosition_; }
  // Where the current (or last) press began.
  Vec2 pressPosition() const { return pressPosition_; }

  // The current press belongs to whoever calls this (a button under the
  // finger) until it is released; joysticks leave it alone.
  void ClaimPointer();
  bool pointerClaimed() const { return pointerClaimed_; }

  bool GetKey(SDL_Scancode key) const { return keysHeld_[key]; }
  bool GetKeyDown(SDL_Scancode key) const { return keysPressed_[key]; }

  Vec2 screenSize() const { return screenSize_; }

 private:
  void Apply(const InputEvent& event);

  std::vector<InputEvent> pending_;
  bool pointerDown_ = false;
  bool pointerHeld_ = false;
  bool pointerUp_ = false;
  bool pointerClaimed_ = false;
  Vec2 pointerPosition_;
  Vec2 pressPosition_;
  std::array<bool, SDL_NUM_SCANCODES> keysHeld_{};
  std::array<bool, SDL_NUM_SCANCODES> keysPressed_{};
  Vec2 screenSize_{450, 900};
};

}  // namespace engine
