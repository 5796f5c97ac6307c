#include "engine/input/VirtualJoysticks.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"

namespace engine {

// The input system is made here, not on first use inside a frame hook,
// where adding a system would disturb the world's walk over them.
VirtualJoysticks::VirtualJoysticks(World& world) : input_(world.System<Input>()) {}

void VirtualJoysticks::BeforeUpdate() {
  for (auto& stick : sticks_) stick->Update(input_);
}

Joystick& VirtualJoysticks::Add(std::string name, JoystickSettings settings) {
  if (Joystick* stick = Find(name)) return *stick;
  return *sticks_.emplace_back(std::make_unique<Joystick>(std::move(name), settings));
}

Joystick* VirtualJoysticks::Find(std::string_view name) const {
  for (const auto& stick : sticks_)
    if (stick->name() == name) return stick.get();
  return nullptr;
}

}  // namespace engine
