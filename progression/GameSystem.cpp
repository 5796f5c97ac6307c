#include "progression/GameSystem.h"

#include <string>

#include "common/GameConfigData.h"
#include "engine/core/World.h"
#include "progression/GameData.h"
#include "progression/GameDynamicData.h"

namespace swarmbreak {
namespace {

int StaminaRequire(const GameData& data, GameMode mode) {
  const GameModeData* record = data.staticData ? data.staticData->modeData.GetData(mode) : nullptr;
  return record ? record->StaminaRequire : GameModeData{}.StaminaRequire;
}

}  // namespace

void GameSystem::StartPlayMode(GameMode mode, int level) {
  if (mode == GameMode::CAMPAIGN) PlayCampaign(level);
  else if (mode == GameMode::DAILY_QUEST) PlayChallenge(level);
}

bool GameSystem::PlayCampaign(int level) {
  GameData* data = GameData::Instance();
  const GameConfigData* config = GameConfigData::Instance();
  if (!data || !data->playerData || !config) return false;
  PlayerData& player = *data->playerData;
  const int64_t stamina = player.GetCurrencyValue(Currency::STAMINA);
  const int cost = StaminaRequire(*data, GameMode::CAMPAIGN);
  if (stamina < cost || level > config->MaxChapter) return false;
  GameDynamicData::CurGameMode = GameMode::CAMPAIGN;
  GameDynamicData::SelectChapterLevel = level;
  player.AddCurrency(Currency::STAMINA, -cost);
  if (player.tempData) player.tempData->Clear();
  world().scenes().LoadSceneAsync(std::string(SCENE_GAMEPLAY));
  return true;
}

// Challenge and daily modes have no runs of their own yet.
void GameSystem::PlayChallenge(int) {}

}  // namespace swarmbreak
