/*
 * Shows the selected chapter with its results and leads on to play, chapter selection, patrol,
 * daily rewards and the chapter chests. Awake wires the buttons once, while the event listener and
 * the badge routine last only as long as the popup is enabled. Open fills in the texts and picture
 * and returns to the main panel. The selected chapter is read from GameDynamicData each time it is
 * needed, so no copy here can fall out of step with it.
 */
#include "home/CampaignPopupUI.h"

#include "common/EventDispatcher.h"
#include "engine/i18n/Localization.h"
#include "engine/core/Entity.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "home/ClickSound.h"
#include "home/DailyRewardUI.h"
#include "home/UIManagerHome.h"
#include "shell/AlertPanel.h"
#include "progression/ChapterChestClaims.h"
#include "progression/GameData.h"
#include "progression/GameDynamicData.h"
#include "progression/GameSystem.h"

namespace swarmbreak {
namespace {

// Replaces only the first occurrence of the mark; a text without the mark comes back unchanged.
std::string Replace(std::string text, std::string_view mark, const std::string& value) {
  const size_t at = text.find(mark);
  return at == std::string::npos ? text : text.replace(at, mark.size(), value);
}

// Null when the game data or its static data is not there, so callers must check.
const ChapterLevelData* SelectedChapter() {
  GameData* data = GameData::Instance();
  return data && data->staticData ? data->staticData->GetChapterLevel(GameDynamicData::SelectChapterLevel) : nullptr;
}

}  // namespace

void CampaignPopupUI::Fields(engine::FieldList<CampaignPopupUI>& f) {
  f.Include<PopupUI>();
  f.Field("tmpChapter", &CampaignPopupUI::tmpChapter).Field("tmpChapterTitle", &CampaignPopupUI::tmpChapterTitle);
  f.Field("tmpResults", &CampaignPopupUI::tmpResults).Field("tmpLongestSurvived", &CampaignPopupUI::tmpLongestSurvived);
  f.Field("imgChapter", &CampaignPopupUI::imgChapter);
  f.Field("goMainPanel", &CampaignPopupUI::goMainPanel).Field("goChestPanel", &CampaignPopupUI::goChestPanel);
  f.Field("btnStart", &CampaignPopupUI::btnStart).Field("btnSelectChapter", &CampaignPopupUI::btnSelectChapter);
  f.Field("btnChapterChest", &CampaignPopupUI::btnChapterChest).Field("btnPatrol", &CampaignPopupUI::btnPatrol);
  f.Field("btnCloseChest", &CampaignPopupUI::btnCloseChest);
  f.Field("goChestBadge", &CampaignPopupUI::goChestBadge).Field("goPatrolBadge", &CampaignPopupUI::goPatrolBadge);
  f.Field("btnDailyReward", &CampaignPopupUI::btnDailyReward).Field("goDailyBadge", &CampaignPopupUI::goDailyBadge);
}

void CampaignPopupUI::Awake() {
  if (btnStart)
    btnStart->AddListener([] {
      // The chapter is read at the moment of the click, so a selection made after Awake counts.
      if (GameSystem* game = GameSystem::Instance())
        game->StartPlayMode(GameMode::CAMPAIGN, GameDynamicData::SelectChapterLevel);
      PlayClickSound();
    });
  if (btnSelectChapter)
    btnSelectChapter->AddListener([this] {
      PlayClickSound();
      if (manager) manager->Open(PopupType::SELECT_CHAPTER, false);
    });
  if (btnPatrol)
    btnPatrol->AddListener([this] {
      PlayClickSound();
      OpenPatrol();
    });
  if (btnDailyReward)
    btnDailyReward->AddListener([this] {
      PlayClickSound();
      if (manager) manager->Open(PopupType::DailyReward, true);
    });
  if (btnChapterChest)
    btnChapterChest->AddListener([this] {
      PlayClickSound();
      ShowChestPanel(true);
    });
  if (btnCloseChest)
    btnCloseChest->AddListener([this] {
      PlayClickSound();
      ShowChestPanel(false);
    });
}

void CampaignPopupUI::OpenPatrol() {
  GameData* data = GameData::Instance();
  if (!data || !data->playerData || !manager) return;
  // An active patrol opens its popup; otherwise a notice names the level before the patrol's start
  // level. A start level of 3 gives 2 in the notice.
  if (data->playerData->saveData.IsActivePatrol()) return manager->Open(PopupType::PATROL, true);
  if (AlertPanel* alert = AlertPanel::Instance())
    alert->ShowNotice(engine::Localization::Text(STR_REQUIRE_CLEAR_LEVEL) +
                          std::to_string(data->playerData->saveData.PatrolStartLevel() - 1),
                      nullptr);
}

// The home screen hides its footer while the chest panel is up.
void CampaignPopupUI::ShowChestPanel(bool show) {
  if (goMainPanel) goMainPanel->SetActive(!show);
  if (goChestPanel) goChestPanel->SetActive(show);
  // The event carries the opposite of `show`: false while the chest panel is up, true when the
  // main panel is back.
  EventDispatcher::Instance().PostEvent(EventID::USER_OPEN_CHAPTER_CHEST, this, EventParam{!show});
}

void CampaignPopupUI::ShowBadges() {
  auto claims = ChapterChestClaims::OfGame();
  if (goChestBadge) goChestBadge->SetActive(claims && claims->HasClaimable());
  GameData* data = GameData::Instance();
  // The patrol badge needs a patrol that is both active and full; without player data it is
  // hidden.
  if (goPatrolBadge)
    goPatrolBadge->SetActive(data && data->playerData && data->playerData->saveData.IsActivePatrol() &&
                             data->playerData->saveData.IsPatrolFull());
  // The daily rewards open once the first tutorial has been shown.
  if (btnDailyReward) btnDailyReward->entity().SetActive(DailyRewardUI::Unlocked());
  if (goDailyBadge) goDailyBadge->SetActive(DailyRewardUI::RewardAvailable());
}

// Has no end of its own: it refreshes at once, then every 1000 ms, until OnDisable stops it.
// Without that stop, each enabling would add another loop.
engine::Routine CampaignPopupUI::RefreshBadges() {
  for (;;) {
    ShowBadges();
    co_await engine::WaitRealMs(1000);
  }
}

void CampaignPopupUI::OnEnable() {
  EventDispatcher::Instance().RegisterListener(EventID::UPDATE_CAMPAIGN_UI, this, &CampaignPopupUI::OnUpdateCampaign);
  StartRoutine(RefreshBadges());
}

void CampaignPopupUI::OnDisable() {
  // Takes away everything registered under this object, so the dispatcher does not call a disabled
  // popup.
  EventDispatcher::Instance().RemoveListeners(this);
  StopAllRoutines();
}

void CampaignPopupUI::Open() {
  PopupUI::Open();
  const ChapterLevelData* chapter = SelectedChapter();
  if (tmpChapter)
    tmpChapter->SetText(Replace(engine::Localization::Text(STR_CHAPTER), "{0}", std::to_string(GameDynamicData::SelectChapterLevel)));
  // Without chapter data the title is emptied, while the picture below keeps its last sprite.
  if (tmpChapterTitle) tmpChapterTitle->SetText(chapter ? engine::Localization::Text(chapter->title) : std::string());
  const std::string results = ResultsText();
  if (tmpResults) {
    tmpResults->SetText(results);
    // With no results the label's entity is switched off rather than left showing an empty text.
    tmpResults->entity().SetActive(!results.empty());
  }
  // The popup listens for this event itself while enabled, through OnUpdateCampaign.
  EventDispatcher::Instance().PostEvent(this, EventID::UPDATE_CAMPAIGN_UI);
  if (imgChapter && chapter) imgChapter->sprite = chapter->icon;
  if (goMainPanel) goMainPanel->SetActive(true);
  if (goChestPanel) goChestPanel->SetActive(false);
}

// Splits the seconds into minutes for {0} and the rest for {1}: 125 gives 2 and 5. Neither number
// is padded with zeros.
std::string CampaignPopupUI::SurvivalText(int seconds) {
  std::string time = Replace(engine::Localization::Text(STR_SURVIVE_TIME), "{0}", std::to_string(seconds / 60));
  return engine::Localization::Text(STR_LONGEST_SURVIVED) + Replace(std::move(time), "{1}", std::to_string(seconds % 60));
}

std::string CampaignPopupUI::ResultsText() {
  std::string text;
  for (const auto& [chapter, survived] : GameDynamicData::MissionResults) {
    // The line break goes before every result but the first, so the text has no empty last line.
    // No results give an empty string, which Open uses to hide the label.
    if (!text.empty()) text += "\n";
    text += engine::Localization::Text(survived ? STR_RESULT_WIN : STR_RESULT_LOSE);
  }
  return text;
}

void CampaignPopupUI::ShowSurvival() {
  GameData* data = GameData::Instance();
  // Without the label or player data the text is left as it was.
  if (!tmpLongestSurvived || !data || !data->playerData) return;
  tmpLongestSurvived->SetText(
      SurvivalText(data->playerData->saveData.GetBestTimeSurviveByChapter(GameDynamicData::SelectChapterLevel)));
}

}  // namespace swarmbreak
