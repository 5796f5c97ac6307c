#include "shell/ShellComponents.h"

#include "engine/templates/ComponentRegistry.h"
#include "shell/PlaySound.h"

namespace swarmbreak {

void RegisterShellComponents() { engine::ComponentRegistry::Instance().Add<PlaySound>("PlaySound"); }

}  // namespace swarmbreak
