#pragma once

namespace swarmbreak {

// Adds the application shell's components to the template registry: "PlaySound".
void RegisterShellComponents();

}  // namespace swarmbreak
