#pragma once

namespace swarmbreak {

// Adds the application shell's components to the template registry: "PlaySound",
// "GameplayScene".
void RegisterShellComponents();

}  // namespace swarmbreak
