/*
 * Saves the player data from Update on a timer that survives scene loads.
 */
#include "shell/SaveGame.h"

#include "engine/core/Clock.h"
#include "progression/GameData.h"
#include "progression/GameDynamicData.h"

namespace swarmbreak {

void SaveGame::Awake() { entity().SetSurvivesSceneLoad(true); }

void SaveGame::Update() {
  const float now = engine::Time::time();
  // lastSaveTime stands still during a battle, so a save can follow as soon as it ends.
  if (now - lastSaveTime <= deltaTime || GameDynamicData::PlayerPlayGame) return;
  GameData* data = GameData::Instance();
  if (data && data->playerData) data->playerData->saveData.SavePlayerData();
  lastSaveTime = now;
}

}  // namespace swarmbreak
