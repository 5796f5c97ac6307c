/*
 * Fills the result screen from the run's shared state, the saved profile and the chapter catalogue
 * each time it is enabled, then waits for one of two buttons. It pays nothing itself: the reward
 * rows only display amounts, and the extra payment goes through InGameManager::OnRvSuccess. The
 * video button asks the ad service for an ad, and the service's collectRewards callback, hooked up
 * in Awake and dropped in OnDestroy, brings the answer back to OnRewardCollected. The finish
 * button restores the clock, saves the profile and loads the home scene.
 */
#include "battle/GameResultUI.h"

#include <algorithm>
#include <cmath>

#include "battle/InGameManager.h"
#include "battle/ItemRewardFinishGame.h"
#include "battle/MainUI.h"
#include "battle/PauseUI.h"
#include "common/Extensions.h"
#include "engine/core/Clock.h"
#include "engine/core/World.h"
#include "engine/i18n/Localization.h"
#include "engine/templates/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "progression/GameData.h"
#include "progression/GameDynamicData.h"
#include "shell/SoundController.h"
#include "store/RewardedAdService.h"

namespace swarmbreak {
namespace {

// Labels are authored references and may be left unset, so a missing one is skipped.
void SetText(engine::Label* label, std::string text) {
  if (label) label->SetText(std::move(text));
}

void ShowAll(const std::vector<engine::Entity*>& entities, bool shown) {
  for (engine::Entity* e : entities)
    if (e) e->SetActive(shown);
}

// Null while there is no GameData or its static data is not loaded; ShowRewardRows then lists
// nothing.
const StaticData* Catalogue() {
  GameData* data = GameData::Instance();
  return data ? data->staticData.get() : nullptr;
}

// Points into the live profile rather than at a copy, so OnFinish saves what the run has changed.
// Null when no player data exists.
PlayerSaveData* Profile() {
  GameData* data = GameData::Instance();
  return data && data->playerData ? &data->playerData->saveData : nullptr;
}

}  // namespace

void GameResultUI::Fields(engine::FieldList<GameResultUI>& f) {
  // The base popup's own fields come along. rewardedAds and rewards are not listed: Awake finds
  // the first and ShowRewardRows fills the second.
  f.Include<PopupUI>();
  f.Field("winObjects", &GameResultUI::winObjects).Field("loseObjects", &GameResultUI::loseObjects);
  f.Field("btnFinish", &GameResultUI::btnFinish).Field("btnRewardX2", &GameResultUI::btnRewardX2);
  f.Field("tmpResult", &GameResultUI::tmpResult).Field("tmpChapter", &GameResultUI::tmpChapter);
  f.Field("tmpSurviveTime", &GameResultUI::tmpSurviveTime);
  f.Field("tmpBestSurviveTime", &GameResultUI::tmpBestSurviveTime);
  f.Field("tmpKillCount", &GameResultUI::tmpKillCount);
  f.Field("prefabItem", &GameResultUI::prefabItem).Field("tfParent", &GameResultUI::tfParent);
  f.Field("multiplier", &GameResultUI::multiplier).Field("idReward", &GameResultUI::idReward);
}

std::string GameResultUI::FormatKillCount(int kills) {
  // Only 0 to 9 get the zero in front; without the lower bound, -3 would read "0-3".
  return kills >= 0 && kills < 10 ? "0" + std::to_string(kills) : Extensions::Grouped(kills);
}

// "Chapter 2" in the player's language.
std::string GameResultUI::ChapterTitle(int chapter) {
  // The fallback for a missing translation is "Chapter {0}", so translated and built-in titles
  // take the same path below.
  std::string title = engine::Localization::Text(TERM_CHAPTER, std::string(STR_CHAPTER) + "{0}");
  const size_t at = title.find("{0}");
  const std::string number = std::to_string(chapter);
  // The 3 is the length of "{0}". For chapter 2 the mark is found at index 8 and the result is
  // "Chapter 2"; a translation without the mark gets the number at its end.
  return at == std::string::npos ? title + number : title.replace(at, 3, number);
}

// The same minutes and seconds as the battle timer.
std::string GameResultUI::FormatDuration(float seconds) { return MainUI::FormatRunTime(seconds); }

void GameResultUI::Awake() {
  if (btnFinish) btnFinish->AddListener([this] { OnFinish(); });
  if (btnRewardX2) btnRewardX2->AddListener([this] { OnClickRewardX2(); });
  if (!rewardedAds) rewardedAds = world().FindObjectOfType<RewardedAdService>(true);
  if (rewardedAds) {
    // Kept beside the raw pointer because only the reference can tell later whether the service
    // still exists.
    adsEntity_ = rewardedAds->entity().ref();
    // The callback captures this screen, so it has to be removed under the same key before the
    // screen is gone.
    rewardedAds->collectRewards.Add(this, [this](int id) { OnRewardCollected(id); });
  }
}

void GameResultUI::OnEnable() { UpdateUI(); }

// The service may already have gone with the scene.
void GameResultUI::OnDestroy() {
  if (rewardedAds && world().Resolve(adsEntity_)) rewardedAds->collectRewards.Remove(this);
  rewardedAds = nullptr;
}

void GameResultUI::UpdateUI() {
  const bool won = GameDynamicData::IsSurviveSuccess;
  ShowAll(winObjects, won);
  ShowAll(loseObjects, !won);
  // A won run that has already been multiplied keeps the button hidden, even when the screen is
  // enabled again.
  if (btnRewardX2) btnRewardX2->entity().SetActive(won && !rewardsMultiplied_);
  SetText(tmpResult, won ? engine::Localization::Text(TERM_RESULT_WIN, STR_RESULT_WIN)
                         : engine::Localization::Text(TERM_RESULT_LOSE, STR_RESULT_LOSE));

  const bool campaign = GameDynamicData::CurGameMode == GameMode::CAMPAIGN;
  if (tmpChapter) {
    tmpChapter->entity().SetActive(campaign);
    if (campaign) tmpChapter->SetText(ChapterTitle(GameDynamicData::SelectChapterLevel));
  }

  // One rounding for the run's time and the best one, the profile's own.
  const int played = Extensions::SurvivalSeconds(InGameManager::Instance() ? InGameManager::Instance()->TotalTimePlay : 0);
  // Played time is already whole seconds here, so it compares with the stored best time without a
  // fraction.
  SetText(tmpSurviveTime, FormatDuration(static_cast<float>(played)));
  const PlayerSaveData* profile = Profile();
  const int saved = profile ? profile->GetBestTimeSurviveByChapter(GameDynamicData::SelectChapterLevel) : 0;
  // The larger of the two is shown, so the best time never reads lower than the run above it:
  // saved 300 and played 312 gives 312 seconds. Without a profile the saved time counts as 0.
  SetText(tmpBestSurviveTime, FormatDuration(static_cast<float>(std::max(saved, played))));
  SetText(tmpKillCount, FormatKillCount(GameDynamicData::KillCount));

  ShowRewardRows();
}

void GameResultUI::ShowRewardRows() {
  ClearRewardRows();
  const StaticData* catalogue = Catalogue();
  const ChapterLevelData* chapter = catalogue ? catalogue->levelsData.GetData(GameDynamicData::SelectChapterLevel) : nullptr;
  if (!chapter) return;
  // These are the same two lists InGameManager::CollectReward pays from, so a change to the choice
  // here must be matched there.
  for (const CurrencyRewardItem& entry : GameDynamicData::IsSurviveSuccess ? chapter->rewards : chapter->gameoverRewards) {
    ItemRewardFinishGame* row = MakeRow();
    // Every row comes from the same template, so the first failure ends the list.
    if (!row) return;
    const CurrencyData* currency = catalogue->currenciesData.GetData(entry.currency);
    const RarityData* rarity = currency ? catalogue->raritiesData.GetData(currency->rarity) : nullptr;
    // An entry whose currency or rarity is not in the catalogue still shows its amount, with empty
    // picture names.
    row->Init(rarity ? rarity->border : std::string(), currency ? currency->icon : std::string(), entry.number);
    rewards.push_back(row);
  }
}

// Rows of an earlier showing go, so a screen opened again lists each reward once.
void GameResultUI::ClearRewardRows() {
  for (ItemRewardFinishGame* row : rewards)
    if (row) world().Destroy(&row->entity());
  // The pointers are dropped together with their entities, so OnRewardCollected cannot reach a
  // destroyed row.
  rewards.clear();
}

ItemRewardFinishGame* GameResultUI::MakeRow() {
  const engine::Template* row = prefabItem.get();
  if (!row) return nullptr;
  // Without an authored parent the rows hang directly under this screen.
  engine::Entity* made = row->Instantiate(world(), tfParent ? &tfParent->entity() : &entity());
  return made ? made->GetComponentInChildren<ItemRewardFinishGame>(true) : nullptr;
}

// The click only requests the ad; nothing is granted until the service reports the reward id.
void GameResultUI::OnClickRewardX2() {
  SoundController::Instance()->PlaySound(SOUND_TYPE::UI_BUTTON_CLICK);
  if (rewardedAds) rewardedAds->ShowRewardedAd(idReward);
}

// The game stays paused under the screen while the extra rewards come in.
void GameResultUI::OnRewardCollected(int id) {
  // Only a won run's rewards are tripled, and only once.
  if (id != idReward || !GameDynamicData::IsSurviveSuccess || rewardsMultiplied_) return;
  // Set before anything is paid, so a second report of the same reward stops at the check above.
  rewardsMultiplied_ = true;
  // The plain reward was paid when the run ended, so the manager adds only multiplier - 1 further
  // payments. With 3 and a reward of 100, it pays 2 × 100 on top of the first 100, and the row's
  // total is multiplied by the full 3.
  if (InGameManager* run = InGameManager::Instance()) run->OnRvSuccess(multiplier);
  if (btnRewardX2) btnRewardX2->entity().SetActive(false);
  for (ItemRewardFinishGame* row : rewards)
    if (row) row->Multiply(multiplier);
}

void GameResultUI::OnFinish() {
  SoundController::Instance()->PlaySound(SOUND_TYPE::UI_BUTTON_CLICK);
  // The time scale is global and would otherwise carry the pause into the next scene.
  engine::Time::SetTimeScale(1);
  if (PlayerSaveData* profile = Profile()) profile->SavePlayerData();
  world().scenes().LoadScene(std::string(PauseUI::SCENE_HOME));
}

}  // namespace swarmbreak
