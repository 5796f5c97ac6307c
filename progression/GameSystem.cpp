/*
 * Connects the home screens to the player's profile: it sets up the equipment system, starts
 * campaign runs and opens gacha boxes. Awake needs GameData to be ready and leaves equipmentSystem
 * null otherwise. Runs and draws change the profile directly, and pass their choices and results
 * to other scenes and screens through GameDynamicData.
 */
#include "progression/GameSystem.h"

#include <string>

#include "common/GameConfigData.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "progression/GachaDraw.h"
#include "progression/GameData.h"
#include "progression/GameDynamicData.h"

namespace swarmbreak {
namespace {

// Falls back to the record's default cost of 5 when the content has no entry for the mode.
int StaminaRequire(const GameData& data, GameMode mode) {
  const GameModeData* record = data.staticData ? data.staticData->modeData.GetData(mode) : nullptr;
  return record ? record->StaminaRequire : GameModeData{}.StaminaRequire;
}

}  // namespace

GameSystem::GameSystem() = default;
GameSystem::~GameSystem() = default;

void GameSystem::Awake() {
  GameData* data = GameData::Instance();
  if (!data || !data->staticData || !data->playerData || !data->playerData->tempData) return;
  PlayerSaveData& save = data->playerData->saveData;
  const StaticData& content = *data->staticData;
  equipmentSystem = std::make_unique<EquipmentSystem>(save, *data->playerData->tempData, content.items,
                                                      content.raritiesData, this);
  // The profile outlives scenes; it asks whichever system lives when it changes.
  save.OnEquipmentChange([] {
    // The callback captures nothing, so it remains valid after this GameSystem is gone and looks
    // up the current one on each call.
    GameSystem* system = GameSystem::Exists() ? GameSystem::Instance() : nullptr;
    if (system && system->equipmentSystem) system->equipmentSystem->CalculateEquipmentStats();
  });
  // The order matters: the profile is mended first, then a new player is equipped, and the stats
  // come last so that they reflect both steps.
  equipmentSystem->SetAsideInvalidItems();
  if (save.TakeNewPlayer()) equipmentSystem->GiveStartingSet(content.startingEquipment);
  equipmentSystem->CalculateEquipmentStats();
}

void GameSystem::StartPlayMode(GameMode mode, int level) {
  if (mode == GameMode::CAMPAIGN) PlayCampaign(level);
  else if (mode == GameMode::DAILY_QUEST) PlayChallenge(level);
}

bool GameSystem::PlayCampaign(int level) {
  GameData* data = GameData::Instance();
  const GameConfigData* config = GameConfigData::Instance();
  // A load still in progress blocks a second start, so stamina is not taken twice for one battle.
  if (!data || !data->playerData || !config || (battleLoad_ && !battleLoad_->isDone)) return false;
  PlayerData& player = *data->playerData;
  const int64_t stamina = player.GetCurrencyValue(Currency::STAMINA);
  const int cost = StaminaRequire(*data, GameMode::CAMPAIGN);
  // Every check comes before the first change, so a refused start leaves no trace. At a cost of 5,
  // a player with 4 stamina is refused and one with exactly 5 may play.
  if (stamina < cost || level > config->MaxChapter) return false;
  // Recorded before the load is requested, so the battle scene finds its mode and chapter in
  // place.
  GameDynamicData::CurGameMode = GameMode::CAMPAIGN;
  GameDynamicData::SelectChapterLevel = level;
  player.AddCurrency(Currency::STAMINA, -cost);
  if (player.tempData) player.tempData->Clear();
  battleLoad_ = world().scenes().LoadSceneAsync(std::string(SCENE_GAMEPLAY));
  return true;
}

// Challenge and daily modes have no runs of their own yet.
void GameSystem::PlayChallenge(int) {}

std::vector<std::shared_ptr<UserEquipment>> GameSystem::OpenGacha(GachaType gachaType, int count) {
  std::vector<std::shared_ptr<UserEquipment>> results;
  GameData* data = GameData::Instance();
  const GachaEquipmentSystemData* pool =
      data && data->staticData ? data->staticData->gachaData.GetSystemData(gachaType) : nullptr;
  if (pool && data->playerData) {
    for (int i = 0; i < count; ++i) {
      const std::optional<GachaDrawResult> drawn = DrawGacha(*pool);
      if (!drawn || !drawn->equipment) continue;
      const std::string& id = drawn->equipment->id;
      // An item the bag does not accept is not shown either, so the results can be shorter than
      // `count`.
      if (!data->playerData->saveData.AddEquipmentToBag(id, drawn->rarity, 1)) continue;
      results.push_back(std::make_shared<UserEquipment>(id, drawn->rarity, 1));
    }
  }
  // Overwritten even when nothing was drawn, so the items of an earlier opening do not linger.
  GameDynamicData::cachedUserEquipmentCollected = results;
  return results;
}

}  // namespace swarmbreak
