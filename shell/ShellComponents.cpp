/*
 * Ties each shell component type to the name it is registered under. RegisterShellComponents has
 * to run before anything looks one of these names up in the registry. The dialogs are absent
 * because they are not components: they are opened through static functions and build their
 * entities in code.
 */
#include "shell/ShellComponents.h"

#include "engine/templates/ComponentRegistry.h"
#include "shell/AlertPanel.h"
#include "shell/ButtonZoom.h"
#include "shell/DontDestroyObject.h"
#include "shell/FakeLoadingBar.h"
#include "shell/FrameDebug.h"
#include "shell/GameplayScene.h"
#include "shell/GroupButtonToggleZoom.h"
#include "shell/HomeScene.h"
#include "shell/LocalizedText.h"
#include "shell/PlaySound.h"
#include "shell/PopupUI.h"
#include "shell/RateUs.h"
#include "shell/RootScene.h"
#include "shell/SaveGame.h"
#include "shell/SwitchCanvasScaler.h"
#include "shell/TickTimer.h"
#include "shell/Tutorial.h"
#include "shell/TutorialLevel.h"
#include "shell/TutorialPhase.h"

namespace swarmbreak {

void RegisterShellComponents() {
  auto& registry = engine::ComponentRegistry::Instance();
  // The string is the lookup key and is separate from the C++ name, so renaming a class leaves the
  // key as it was, while changing the string breaks whatever still uses the old one.
  registry.Add<PlaySound>("PlaySound");
  registry.Add<GameplayScene>("GameplayScene");
  registry.Add<RootScene>("RootScene");
  registry.Add<HomeScene>("HomeScene");
  registry.Add<FakeLoadingBar>("FakeLoadingBar");
  registry.Add<DontDestroyObject>("DontDestroyObject");
  registry.Add<SaveGame>("SaveGame");
  registry.Add<TickTimer>("TickTimer");
  registry.Add<LocalizedText>("LocalizedText");
  registry.Add<PopupUI>("PopupUI");
  registry.Add<AlertPanel>("AlertPanel");
  registry.Add<ButtonZoom>("ButtonZoom");
  registry.Add<GroupButtonToggleZoom>("GroupButtonToggleZoom");
  registry.Add<SwitchCanvasScaler>("SwitchCanvasScaler");
  registry.Add<RateUs>("RateUs");
  registry.Add<FrameDebug>("FrameDebug");
  registry.Add<Tutorial>("Tutorial");
  registry.Add<TutorialLevel>("TutorialLevel");
  registry.Add<TutorialPhase>("TutorialPhase");
}

}  // namespace swarmbreak
