#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/WorldSystem.h"
#include "engine/input/InputOrder.h"
#include "engine/input/Joystick.h"

namespace engine {

class Input;
class World;

// The world's on-screen sticks by name ("Movement"), read each frame after
// the pointer claims of the UI.
class VirtualJoysticks : public WorldSystem {
 public:
  explicit VirtualJoysticks(World& world);

  int order() const override { return InputOrder::Joysticks; }
  void BeforeUpdate() override;

  // Adds the stick, or returns the one of that name already there.
  Joystick& Add(std::string name, JoystickSettings settings = {});
  Joystick* Find(std::string_view name) const;

 private:
  const Input& input_;
  std::vector<std::unique_ptr<Joystick>> sticks_;
};

}  // namespace engine
