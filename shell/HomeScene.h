#pragma once
#include "engine/core/Component.h"

namespace engine {
class World;
}

namespace swarmbreak {

// Starts the home scene: its music, no battle running (so the autosave and
// the one-second tick resume), the clock running again after the end
// screens, and the long-lived services the home screens call on, made here
// when the program started straight into a battle.
class HomeScene : public engine::Component {
 public:
  // The message box's screen, kept across scenes once made.
  static constexpr const char* kAlertPanelTemplate = "UI/AlertPanel";

  void Start() override;

  // Makes the services that outlive scenes if they are not there yet.
  static void EnsureServices(engine::World& world);
};

}  // namespace swarmbreak
