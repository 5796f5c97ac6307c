#include "shell/ShellComponents.h"

#include "engine/templates/ComponentRegistry.h"
#include "shell/GameplayScene.h"
#include "shell/PlaySound.h"

namespace swarmbreak {

void RegisterShellComponents() {
  auto& registry = engine::ComponentRegistry::Instance();
  registry.Add<PlaySound>("PlaySound");
  registry.Add<GameplayScene>("GameplayScene");
}

}  // namespace swarmbreak
