/*
 * Puts shared state back in order for the home screens, makes sure the lasting services exist, and
 * then recalculates the equipment stats. EnsureServices can be called repeatedly, since it adds
 * only what is absent.
 */
#include "shell/HomeScene.h"

#include "common/SoundEnums.h"
#include "engine/core/Clock.h"
#include "engine/core/World.h"
#include "engine/templates/TemplateLibrary.h"
#include "progression/GameDynamicData.h"
#include "progression/GameSystem.h"
#include "shell/AlertPanel.h"
#include "shell/SaveGame.h"
#include "shell/SoundController.h"
#include "shell/TickTimer.h"

namespace swarmbreak {

void HomeScene::Start() {
  if (SoundController* sound = SoundController::Instance()) sound->PlayMusic(MUSIC_BG::MUSIC_BG_1);
  GameDynamicData::PlayerPlayGame = false;
  engine::Time::SetTimeScale(1);
  EnsureServices(world());
  // What was earned, merged or enchanted since shows in the hero's stats.
  if (GameSystem* system = GameSystem::Instance(); system && system->equipmentSystem)
    system->equipmentSystem->CalculateEquipmentStats();
}

void HomeScene::EnsureServices(engine::World& world) {
  // The results are unused; the calls are made so that both services exist from here on.
  SaveGame::Instance();
  TickTimer::Instance();
  // The argument true counts an inactive panel as well, so a hidden one does not lead to a second.
  if (world.FindObjectOfType<AlertPanel>(true)) return;
  if (const engine::Template* panel = engine::TemplateLibrary::Instance().Load(kAlertPanelTemplate))
    panel->Instantiate(world);
}

}  // namespace swarmbreak
