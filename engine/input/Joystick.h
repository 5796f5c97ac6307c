#pragma once
#include <string>
#include <string_view>

#include "engine/core/Vector.h"

namespace engine {

class Input;

struct JoystickSettings {
  // How far the knob travels from the base, in screen pixels.
  float radius = 64;
  // Presses above this fraction of the screen height do not grab the stick.
  float areaTop = 0.3f;
  // WASD and the arrow keys steer while the stick is not held.
  bool keyboard = true;
};

// A floating on-screen stick: it appears where the thumb lands in its area,
// the knob follows the drag up to `radius`, and letting go recentres it.
// Both axes are in [-1, 1], vertical positive upwards.
class Joystick {
 public:
  Joystick(std::string name, JoystickSettings settings) : name_(std::move(name)), settings_(settings) {}

  // The named stick of the current world, or null.
  static Joystick* Get(std::string_view name);

  const std::string& name() const { return name_; }
  float Horizontal() const { return axes_.x; }
  float Vertical() const { return axes_.y; }
  Vec2 axes() const { return axes_; }

  // What to draw: shown while held, base and knob centres in screen pixels.
  bool isHeld() const { return held_; }
  Vec2 basePosition() const { return base_; }
  Vec2 knobPosition() const { return knob_; }
  float radius() const { return settings_.radius; }
  // The stick's reach follows the screen's scale, so it feels the same on
  // every phone.
  void SetRadius(float pixels) { settings_.radius = pixels > 1 ? pixels : 1; }

  void Update(const Input& input);

 private:
  Vec2 KeyboardAxes(const Input& input) const;

  std::string name_;
  JoystickSettings settings_;
  bool held_ = false;
  Vec2 base_;
  Vec2 knob_;
  Vec2 axes_;
};

}  // namespace engine
