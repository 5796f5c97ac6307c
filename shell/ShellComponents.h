#pragma once

namespace swarmbreak {

// Adds the application shell's components to the template registry: "PlaySound",
// "GameplayScene", "PopupUI", "AlertPanel", "ButtonZoom", "GroupButtonToggerZoom",
// "SwitchCanvasScaler".
void RegisterShellComponents();

}  // namespace swarmbreak
