#include "autoplay/AutoCampaignStarter.h"

#include <algorithm>

#include "autoplay/AutoOutfitter.h"
#include "autoplay/AutoShopper.h"
#include "common/GameConfigData.h"
#include "engine/core/Entity.h"
#include "engine/ui/Button.h"
#include "home/CampaignPopupUI.h"
#include "home/UIManagerHome.h"
#include "progression/ChapterChestClaims.h"
#include "progression/ChapterLevelData.h"
#include "progression/GameData.h"
#include "progression/GameDynamicData.h"
#include "progression/GameSystem.h"
#include "progression/PatrolRewards.h"

namespace swarmbreak {
namespace {

// The campaign screen when it is the one on top and ready for a tap; the
// check costs nothing outside the home scene.
CampaignPopupUI* CampaignOnTop() {
  if (!UIManagerHome::Exists()) return nullptr;
  UIManagerHome* home = UIManagerHome::Instance();
  if (home->curPopup != PopupType::CAMPAIGN) return nullptr;
  auto* campaign = dynamic_cast<CampaignPopupUI*>(home->GetPopup(PopupType::CAMPAIGN));
  return campaign && campaign->canSelect && campaign->entity().activeInHierarchy() ? campaign : nullptr;
}

int CampaignCost() {
  GameData* data = GameData::Instance();
  const GameModeData* mode = data->staticData ? data->staticData->modeData.GetData(GameMode::CAMPAIGN) : nullptr;
  return mode ? mode->StaminaRequire : GameModeData{}.StaminaRequire;
}

}  // namespace

void AutoCampaignStarter::AfterRoutines() {
  CampaignPopupUI* campaign = CampaignOnTop();
  if (!campaign || !campaign->btnStart) {
    think_.Reset();
    waiting_ = false;
    return;
  }
  if (!think_.Over(world_.clock().unscaledTime)) return;
  PlayerSaveData& profile = GameData::Instance()->playerData->saveData;
  if (profile.GetNumber(Currency::STAMINA) < CampaignCost()) {
    if (!waiting_ && outOfStamina_) outOfStamina_(profile.SecondsToNextStamina());
    waiting_ = true;
    return;
  }
  waiting_ = false;
  think_.Reset();
  // The rewards first: their gold pays for the enchanting; the boxes before
  // the outfitter, which wears what they gave.
  CollectRewards();
  GameData& data = *GameData::Instance();
  if (data.playerData && data.store && data.clock && data.staticData)
    AutoShopper::Shop(*data.playerData, *data.store, *data.clock, *data.staticData);
  if (GameSystem* system = GameSystem::Instance(); system && system->equipmentSystem && data.staticData)
    AutoOutfitter::Outfit(*data.playerData, *system->equipmentSystem, data.staticData->items,
                          data.staticData->raritiesData);
  // A player pushing through the campaign picks the newest chapter unlocked.
  if (const GameConfigData* config = GameConfigData::Instance())
    GameDynamicData::SelectChapterLevel = std::clamp(profile.BestChapterLevel, 1, std::max(config->MaxChapter, 1));
  campaign->btnStart->Click();
}

// Chests in their order, each one as its claim button would; patrol only
// when waiting longer would earn nothing more.
void AutoCampaignStarter::CollectRewards() {
  if (auto claims = ChapterChestClaims::OfGame()) {
    while (const ChapterLevelData* chapter = claims->GetChapterDataByProgressCollectReward()) {
      auto next = std::find_if(chapter->chapterChests.begin(), chapter->chapterChests.end(),
                               [&](const ChapterChest& chest) { return claims->IsClaimable(chest); });
      if (next == chapter->chapterChests.end() ||
          claims->ClaimChest(*next) == ChapterChestClaims::Claim::Refused)
        break;
    }
  }
  PlayerSaveData& profile = GameData::Instance()->playerData->saveData;
  if (auto patrol = PatrolRewards::OfGame();
      patrol && profile.IsActivePatrol() && profile.IsPatrolFull() && profile.AllowCollectPatrol())
    patrol->CollectPatrol(false);
}

}  // namespace swarmbreak
