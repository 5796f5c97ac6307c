/*
 * Resets what one battle leaves behind for the next: Awake empties the temporary player data, and
 * Start then sets the run's flags. Absent player data or sound is simply skipped.
 */
#include "shell/GameplayScene.h"

#include "common/SoundEnums.h"
#include "progression/GameData.h"
#include "progression/GameDynamicData.h"
#include "shell/SoundController.h"

namespace swarmbreak {

void GameplayScene::Awake() {
  GameData* data = GameData::Instance();
  if (data && data->playerData && data->playerData->tempData) data->playerData->tempData->Clear();
}

void GameplayScene::Start() {
  GameDynamicData::IsSurviveSuccess = false;
  if (SoundController* sound = SoundController::Instance()) sound->PlayMusic(MUSIC_BG::MUSIC_BG_2);
  GameDynamicData::IsAvailableRevive = true;
}

}  // namespace swarmbreak
