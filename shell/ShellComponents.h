#pragma once

namespace swarmbreak {

// Adds the application shell's components to the template registry: "PlaySound",
// "GameplayScene", "PopupUI", "AlertPanel", "ButtonZoom", "GroupButtonToggleZoom",
// "SwitchCanvasScaler".
void RegisterShellComponents();

}  // namespace swarmbreak
