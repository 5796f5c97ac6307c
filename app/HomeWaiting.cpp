/*
 * Builds the home scene from one template and keeps its labels in step with the player's profile.
 * RegisterHome stores a builder that instantiates the template and hands the texts and the clock
 * to the component on its root. Start then plays the music, wires the button, fills the labels and
 * starts a once-a-second routine. That routine redraws the currencies and the stamina timer, while
 * the chapter part is drawn by Show alone. Profile and chapter are looked up through GameData on
 * each refresh, so no pointer to them is kept between refreshes.
 */
#include "app/HomeWaiting.h"

#include <algorithm>

#include "app/GamePlay.h"
#include "battle/MainUI.h"
#include "common/Extensions.h"
#include "common/GameConfigData.h"
#include "engine/core/Clock.h"
#include "engine/core/Entity.h"
#include "engine/core/World.h"
#include "engine/i18n/Localization.h"
#include "engine/platform/WallClock.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/TemplateLibrary.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "progression/GameData.h"
#include "progression/GameDynamicData.h"
#include "shell/SoundController.h"

namespace swarmbreak {
namespace {

// Widgets are optional: a field that the template leaves unbound stays null and is skipped.
void SetText(engine::Label* label, std::string text) {
  if (label) label->SetText(std::move(text));
}

void SetShown(engine::Label* label, bool shown) {
  if (label) label->entity().SetActive(shown);
}

// Null until both GameData and its player data exist, so each caller tests the result before
// drawing.
PlayerSaveData* Profile() {
  GameData* data = GameData::Instance();
  return data && data->playerData ? &data->playerData->saveData : nullptr;
}

const ChapterLevelData* SelectedChapter() {
  GameData* data = GameData::Instance();
  return data && data->staticData ? data->staticData->levelsData.GetData(GameDynamicData::SelectChapterLevel)
                                  : nullptr;
}

}  // namespace

void HomeWaiting::Register() { engine::ComponentRegistry::Instance().Add<HomeWaiting>("HomeWaiting"); }

void HomeWaiting::Fields(engine::FieldList<HomeWaiting>& f) {
  f.Field("tmpGold", &HomeWaiting::tmpGold).Field("tmpGem", &HomeWaiting::tmpGem);
  f.Field("tmpStamina", &HomeWaiting::tmpStamina).Field("tmpStaminaTimer", &HomeWaiting::tmpStaminaTimer);
  f.Field("tmpChapter", &HomeWaiting::tmpChapter).Field("tmpChapterTitle", &HomeWaiting::tmpChapterTitle);
  f.Field("tmpChapterDescription", &HomeWaiting::tmpChapterDescription);
  f.Field("tmpLongestSurvived", &HomeWaiting::tmpLongestSurvived).Field("tmpLastResult", &HomeWaiting::tmpLastResult);
  f.Field("imgChapter", &HomeWaiting::imgChapter).Field("btnPlay", &HomeWaiting::btnPlay);
  f.Field("winColor", &HomeWaiting::winColor).Field("loseColor", &HomeWaiting::loseColor);
}

// 312 seconds give 312 / 60 = 5 and 312 % 60 = 12. Hours are not split off: 3725 seconds read
// "62M:5S".
std::string HomeWaiting::SurvivalText(int seconds) {
  return std::to_string(seconds / 60) + "M:" + std::to_string(seconds % 60) + "S";
}

// What entering the home scene does: its music, no battle running (so the
// profile's timers tick again), the clock running.
void HomeWaiting::Start() {
  GameDynamicData::PlayerPlayGame = false;
  // The end screens of a run stop the game clock, so the scale is put back before anything here
  // depends on it.
  engine::Time::SetTimeScale(1);
  if (SoundController* sound = SoundController::Instance()) sound->PlayMusic(MUSIC_BG::MUSIC_BG_1);
  // The listener holds a bare this, which relies on the button and this component belonging to the
  // same screen.
  if (btnPlay) btnPlay->AddListener([this] { Play(); });
  Show();
  StartRoutine(RefillTick());
}

void HomeWaiting::Show() {
  PlayerSaveData* profile = Profile();
  if (!profile) return;
  ShowCurrencies(*profile);
  ShowStaminaTimer(*profile);
  ShowChapter(*profile);
}

void HomeWaiting::Play() {
  if (SoundController* sound = SoundController::Instance()) sound->PlaySound(SOUND_TYPE::UI_BUTTON_CLICK);
  world().scenes().LoadScene(kGamePlayScene);
}

// Stamina comes back on real-world time while the player waits here.
engine::Routine HomeWaiting::RefillTick() {
  while (true) {
    // Waiting comes first because Start has just drawn everything. The profile is fetched again
    // after each wait, and a missing one only skips that tick.
    co_await engine::WaitRealSeconds(1);
    PlayerSaveData* profile = Profile();
    if (!profile) continue;
    // Done before the two Show calls, so the labels carry its result within the same tick.
    if (profile->IsMineStamina()) profile->CalculateMineStamina();
    ShowCurrencies(*profile);
    ShowStaminaTimer(*profile);
  }
}

// Without a config the maximum is written as 0, so 12 stamina would read "12/0".
void HomeWaiting::ShowCurrencies(PlayerSaveData& profile) {
  SetText(tmpGold, Extensions::ToShortStringK(profile.GetNumber(Currency::GOLD)));
  SetText(tmpGem, Extensions::ToShortString(profile.GetNumber(Currency::GEM)));
  const GameConfigData* config = GameConfigData::Instance();
  SetText(tmpStamina, std::to_string(profile.GetNumber(Currency::STAMINA)) + "/" +
                          std::to_string(config ? config->MaxStamina : 0));
}

// The time to the next stamina point, "mm:ss", only while stamina refills.
void HomeWaiting::ShowStaminaTimer(PlayerSaveData& profile) {
  // The time left cannot be worked out without a clock, so the timer is then hidden as if nothing
  // were refilling.
  const bool refilling = profile.IsMineStamina() && clock_;
  SetShown(tmpStaminaTimer, refilling);
  if (!refilling) return;
  // The finish time can pass between two ticks. With a finish at 1000, a clock at 940 leaves 60,
  // and one at 1003 gives 0 instead of -3.
  const int64_t left = std::max<int64_t>(profile.TimeFinishMineStamina - clock_->UtcSeconds(), 0);
  SetText(tmpStaminaTimer, MainUI::FormatRunTime(static_cast<float>(left)));
}

void HomeWaiting::ShowChapter(const PlayerSaveData& profile) {
  const int level = GameDynamicData::SelectChapterLevel;
  SetText(tmpChapter, STR_CHAPTER + std::to_string(level));
  const ChapterLevelData* chapter = SelectedChapter();
  SetText(tmpChapterTitle, chapter ? Text(chapter->title) : std::string());
  SetText(tmpChapterDescription, chapter ? Text(chapter->des) : std::string());
  // With no chapter record the two texts above are blanked, but the picture keeps the sprite it
  // had.
  if (imgChapter && chapter) imgChapter->sprite = chapter->icon;
  SetText(tmpLongestSurvived, STR_LONGEST_SURVIVED + SurvivalText(profile.GetBestTimeSurviveByChapter(level)));
  const auto result = GameDynamicData::MissionResults.find(level);
  const bool played = result != GameDynamicData::MissionResults.end();
  SetShown(tmpLastResult, played);
  // This return guards two things below: result may only be dereferenced when the chapter was
  // found, and the colour is set on the label directly, without the null check in SetText.
  if (!played || !tmpLastResult) return;
  SetText(tmpLastResult, result->second ? STR_RESULT_WIN : STR_RESULT_LOSE);
  tmpLastResult->color = result->second ? winColor : loseColor;
}

// Without texts the term itself is shown.
std::string HomeWaiting::Text(const std::string& term) const { return texts_ ? texts_->Get(term) : term; }

void RegisterHome(engine::World& world, const engine::Localization& texts, const engine::WallClock& clock) {
  world.System<engine::TweenManager>();
  world.scenes().Register(kHomeScene, [&texts, &clock](engine::World& w) {
    const engine::Template* screen = engine::TemplateLibrary::Instance().Load(HomeWaiting::kScreenTemplate);
    engine::Entity* root = screen ? screen->Instantiate(w) : nullptr;
    if (auto* home = root ? root->GetComponent<HomeWaiting>() : nullptr) home->Use(texts, clock);
  });
}

}  // namespace swarmbreak
