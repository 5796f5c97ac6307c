#include "shell/ShellComponents.h"

#include "engine/templates/ComponentRegistry.h"
#include "shell/AlertPanel.h"
#include "shell/ButtonZoom.h"
#include "shell/GameplayScene.h"
#include "shell/GroupButtonToggleZoom.h"
#include "shell/PlaySound.h"
#include "shell/PopupUI.h"
#include "shell/SwitchCanvasScaler.h"

namespace swarmbreak {

void RegisterShellComponents() {
  auto& registry = engine::ComponentRegistry::Instance();
  registry.Add<PlaySound>("PlaySound");
  registry.Add<GameplayScene>("GameplayScene");
  registry.Add<PopupUI>("PopupUI");
  registry.Add<AlertPanel>("AlertPanel");
  registry.Add<ButtonZoom>("ButtonZoom");
  registry.Add<GroupButtonToggleZoom>("GroupButtonToggleZoom");
  registry.Add<SwitchCanvasScaler>("SwitchCanvasScaler");
}

}  // namespace swarmbreak
