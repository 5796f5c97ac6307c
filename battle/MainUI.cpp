/*
 * Keeps the battle HUD in step with the run and opens the battle's popups. The clock is polled in
 * Update, while the counters, bars, warnings and most popups answer events heard between OnEnable
 * and OnDisable. Popups open with game time stopped, so a time scale above 0 tells Update that
 * play is back and that the work held in holdFullBar_ and resultAfterChest_ is due. The death and
 * warning routines wait in real time, which goes on during a pause.
 */
#include "battle/MainUI.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "battle/ICanUpLevel.h"
#include "battle/InGameManager.h"
#include "battle/MainCharacter.h"
#include "battle/PopupLearnSkill.h"
#include "common/EventDispatcher.h"
#include "common/Extensions.h"
#include "common/StringConst.h"
#include "engine/core/Clock.h"
#include "engine/core/Entity.h"
#include "engine/core/World.h"
#include "engine/i18n/Localization.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "progression/GameDynamicData.h"
#include "shell/SoundController.h"

namespace swarmbreak {
namespace {

// Nothing in this class sets the scale back to 1, so play resumes only when something else, such
// as a closing popup, does so.
void PauseGame() { engine::Time::SetTimeScale(0); }

void SetHudText(engine::Label* label, std::string text) {
  if (label) label->SetText(std::move(text));
}

void SetFill(engine::Image* bar, float amount) {
  if (bar) bar->fillAmount = amount;
}

}  // namespace

void MainUI::Fields(engine::FieldList<MainUI>& f) {
  f.Field("tmpTimer", &MainUI::tmpTimer).Field("tmpLevel", &MainUI::tmpLevel);
  f.Field("tmpCountMonster", &MainUI::tmpCountMonster).Field("tmpGoldCollected", &MainUI::tmpGoldCollected);
  f.Field("tmpBossName", &MainUI::tmpBossName).Field("tmpWarning", &MainUI::tmpWarning);
  f.Field("fillerExp", &MainUI::fillerExp).Field("fillerBossHp", &MainUI::fillerBossHp);
  f.Field("barExp", &MainUI::barExp).Field("barBossHp", &MainUI::barBossHp);
  f.Field("goWarning", &MainUI::goWarning).Field("imgWarning", &MainUI::imgWarning);
  f.Field("btnPause", &MainUI::btnPause).Field("popupLearnSkill", &MainUI::popupLearnSkill);
}

// Fractions are cut off and the minutes wrap at the hour: 125.9 gives 02:05 and 3600 gives 00:00.
// Negative times also read 00:00. The two remainders keep both numbers at two digits, so the text
// fits the buffer.
std::string MainUI::FormatRunTime(float seconds) {
  const long whole = seconds > 0 ? static_cast<long>(std::floor(seconds)) : 0;
  char text[8];
  std::snprintf(text, sizeof text, "%02ld:%02ld", (whole / 60) % 60, whole % 60);
  return text;
}

void MainUI::Start() {
  // The battle's popups sit beside the screen, under its parent.
  engine::Transform* parent = entity().transform().parent();
  CollectPopups(parent ? parent->entity() : entity());
  SetFill(barExp, curFillAmount);
  if (btnPause) btnPause->AddListener([this] { Pause(); });
  // The resting colours are kept because a warning may be cut short halfway through its blink;
  // WarningRoutine starts again from these.
  if (imgWarning) warningBackground_ = imgWarning->color;
  if (tmpWarning) warningText_ = tmpWarning->color;
  if (goWarning) goWarning->SetActive(false);
}

void MainUI::Update() {
  if (InGameManager* run = InGameManager::Instance()) SetHudText(tmpTimer, FormatRunTime(run->TotalTimePlay));
  // The counters are otherwise redrawn only by kill and gold events, so the first frame has to
  // draw their starting values.
  if (!started_) {
    started_ = true;
    UpdateStateBar(false);
    ShowCounters();
  }
  // The search is repeated each frame until the hero is found. The experience and level handlers
  // also search, since their events may come before this line has succeeded.
  if (!character) FindCharacter();
  // The level-up choice is over once time runs again, so the bar drops from full to the fraction
  // OnTakeExp stored meanwhile.
  if (holdFullBar_ && engine::Time::timeScale() > 0) {
    holdFullBar_ = false;
    ShowExpFill();
  }
  // The video chest of the chapter's end gives play back as it closes: the
  // result screen takes over in that same frame, before any game time runs.
  if (resultAfterChest_ && engine::Time::timeScale() > 0) {
    // The flag is cleared first, so the result screen is asked for once and not on each frame that
    // follows.
    resultAfterChest_ = false;
    PopupGamePlayEnd(true);
  }
}

void MainUI::FindCharacter() {
  engine::Entity* hero = world().FindWithTag(StringConst::TAG_PLAYER);
  if (!hero) return;
  character = hero->GetComponent<MainCharacter>();
  if (character) ShowLevel();
}

// The hero must have been found before this is called, as the pointer is used unchecked.
void MainUI::ShowLevel() {
  if (character->IsMaxLevel()) {
    SetHudText(tmpLevel, engine::Localization::Text(TERM_MAX_LEVEL, STR_MAX_LEVEL));
    SetFill(barExp, 1);
    return;
  }
  SetHudText(tmpLevel, engine::Localization::Text(TERM_LEVEL, STR_LEVEL) + Extensions::ToShortString(character->CurrentLevel()));
}

// A hero at the level cap keeps a full bar: nothing is left to fill.
void MainUI::ShowExpFill() {
  const bool full = holdFullBar_ || (character && character->IsMaxLevel());
  SetFill(barExp, full ? 1 : curFillAmount);
}

void MainUI::ShowCounters() {
  SetHudText(tmpCountMonster, Extensions::ToShortString(GameDynamicData::KillCount));
  SetHudText(tmpGoldCollected, Extensions::ToShortString(GameDynamicData::GoldReceived));
}

void MainUI::OnEnable() {
  auto& bus = EventDispatcher::Instance();
  bus.RegisterListener(EventID::CHARACTER_TAKE_EXP, this, &MainUI::OnTakeExp);
  bus.RegisterListener(EventID::CHARACTER_LEVELUP, this, &MainUI::OnLevelUp);
  bus.RegisterListener(EventID::CHARACTER_TAKE_GACHA, this, &MainUI::OnTakeGacha);
  // One event at the chapter's end: the video chest opens before the end screen is asked for.
  bus.RegisterListener(EventID::CHARACTER_TAKE_GACHA_RV, this, &MainUI::OnTakeGachaRv);
  bus.RegisterListener(EventID::CAMPAIGN_FINISH, this, &MainUI::OnCampaignFinish);
  bus.RegisterListener(EventID::CHARACTER_DIE, this, &MainUI::OnCharacterDie);
  bus.RegisterListener(EventID::BOSS_DIE, this, &MainUI::OnBossDie);
  bus.RegisterListener(EventID::BOSS_APPEAR, this, &MainUI::OnBossAppear);
  bus.RegisterListener(EventID::BOSS_TAKE_DAMAGE, this, &MainUI::OnBossTakeDamage);
  bus.RegisterListener(EventID::MONSTER_DIE, this, &MainUI::OnMonsterDie);
  bus.RegisterListener(EventID::CHARACTER_TAKE_GOLD, this, &MainUI::OnTakeGold);
  bus.RegisterListener(EventID::WARNING_BOSS_ASSAULT, this, &MainUI::OnWarningBossAssault);
  bus.RegisterListener(EventID::WARNING_SUDDEN_ATTACK, this, &MainUI::OnWarningSuddenAttack);
}

void MainUI::OnDisable() { EventDispatcher::Instance().RemoveListeners(this); }

void MainUI::UpdateStateBar(bool showBossBar) {
  if (fillerExp) fillerExp->SetActive(!showBossBar);
  if (fillerBossHp) fillerBossHp->SetActive(showBossBar);
}

void MainUI::PopupGamePlayEnd(bool isSurviveSuccess) {
  // The outcome is stored before the popup opens, so it is already in place for the end screen.
  GameDynamicData::IsSurviveSuccess = isSurviveSuccess;
  PauseGame();
  Open(PopupType::EndGamePlayScene, false);
}

void MainUI::OpenRevive() { Open(PopupType::REVIVE, false); }

void MainUI::ShowPopupLearnSkill() { Open(PopupType::LEARN_SKILL, false); }

void MainUI::Pause() {
  SoundController::Instance()->PlaySound(SOUND_TYPE::UI_BUTTON_CLICK);
  PauseGame();
  Open(PopupType::PAUSE, false);
}

void MainUI::OnTakeExp(engine::Component*, const EventParam&) {
  if (!character) FindCharacter();
  // The next level's cost is 0 when the hero has no experience table, and the division below must
  // not run then. Otherwise 30 experience towards a cost of 120 fills a quarter of the bar.
  if (!character || character->NextLevelExp() <= 0) return;
  curFillAmount = static_cast<float>(character->CurrentExp()) / static_cast<float>(character->NextLevelExp());
  ShowExpFill();
}

void MainUI::OnLevelUp(engine::Component*, const EventParam&) {
  // The hero posts this event for each level gained and CHARACTER_TAKE_EXP once afterwards.
  // Without the flag, that later event would pull the bar down to the leftover experience while
  // the skill choice is still open.
  holdFullBar_ = true;
  SetFill(barExp, 1);
  if (!character) FindCharacter();
  if (character) ShowLevel();
  PauseGame();
  ShowPopupLearnSkill();
}

void MainUI::OnTakeGacha(engine::Component*, const EventParam&) {
  PauseGame();
  Open(PopupType::GACHA_UI, false);
}

void MainUI::OnTakeGachaRv(engine::Component*, const EventParam&) {
  PauseGame();
  Open(PopupType::GACHA_UI_RV, false);
}

// The chapter's end opens the video chest first (the same event); the result
// screen waits until the player has closed it, so the two never stack.
void MainUI::OnCampaignFinish(engine::Component*, const EventParam&) {
  // Only a chest that is open now delays the result; if there is none, or it is inactive, the end
  // screen opens at once.
  const PopupUI* chest = GetPopup(PopupType::GACHA_UI_RV);
  if (chest && chest->entity().activeSelf()) {
    resultAfterChest_ = true;
    return;
  }
  PopupGamePlayEnd(true);
}

void MainUI::OnCharacterDie(engine::Component*, const EventParam&) { StartRoutine(DeathRoutine()); }

engine::Routine MainUI::DeathRoutine() {
  // The wait is in real time, so a popup that stops the game clock meanwhile cannot hold it up.
  co_await engine::WaitRealMs(DeathDelayMs);
  // The chapter's time ran out while the hero fell: the run is won and
  // rewarded, and neither a revive offer nor a defeat may follow.
  if (InGameManager::Exists() && InGameManager::Instance()->isEndGame) co_return;
  PauseGame();
  // While a revive is on offer the run is not lost yet, so GAME_OVER is posted only in the other
  // branch, ahead of the defeat screen.
  if (GameDynamicData::IsAvailableRevive) {
    OpenRevive();
  } else {
    EventDispatcher::Instance().PostEvent(this, EventID::GAME_OVER);
    PopupGamePlayEnd(false);
  }
}

void MainUI::OnBossAppear(engine::Component*, const EventParam&) {
  UpdateStateBar(true);
  SetHudText(tmpBossName, engine::Localization::Text(TERM_BOSS_NAME, STR_BOSS_NAME));
}

void MainUI::OnBossTakeDamage(engine::Component*, const EventParam& param) {
  // The event must carry the boss's remaining health as a float fill amount; with any other
  // payload the bar stays as it is.
  if (const float* fill = std::get_if<float>(&param)) SetFill(barBossHp, *fill);
}

void MainUI::OnBossDie(engine::Component*, const EventParam&) {
  UpdateStateBar(false);
  SetHudText(tmpBossName, std::string(STR_NO_BOSS));
}

void MainUI::OnMonsterDie(engine::Component*, const EventParam&) {
  // The total is read, not counted here, so KillCount has to be raised before the event is posted.
  SetHudText(tmpCountMonster, Extensions::ToShortString(GameDynamicData::KillCount));
}

void MainUI::OnTakeGold(engine::Component*, const EventParam&) {
  // The amount in the event is not needed: the hero's CollectGold adds to GoldReceived before it
  // posts.
  SetHudText(tmpGoldCollected, Extensions::ToShortString(GameDynamicData::GoldReceived));
}

void MainUI::OnWarningBossAssault(engine::Component*, const EventParam&) {
  // Eight passes of half a second make 4 s of blinking under a banner that stays for 5 s, over a
  // faint background of 0.2 alpha.
  StartRoutine(WarningRoutine(engine::Localization::Text(TERM_BOSS_ASSAULT, STR_WARNING_BOSS_ASSAULT), 0.2f, 8, 5000));
}

void MainUI::OnWarningSuddenAttack(engine::Component*, const EventParam&) {
  // Six passes of half a second make 3 s, the same as the banner's stay, and the background goes
  // fully opaque.
  StartRoutine(WarningRoutine(engine::Localization::Text(TERM_SUDDEN_ATTACK, STR_WARNING_SUDDEN_ATTACK), 1.0f, 6, 3000));
}

// The number of loops should be even: a yoyo tween goes out on one pass and back on the next, so
// an even count ends on the resting colour.
engine::Routine MainUI::WarningRoutine(std::string text, float backgroundAlpha, int loops, float realMs) {
  constexpr float LoopSeconds = 0.5f;
  if (goWarning) goWarning->SetActive(true);
  SetHudText(tmpWarning, std::move(text));
  if (imgWarning) {
    // A blink left from an earlier warning is stopped first, or two tweens would write the same
    // colour. The reset matters too, because the new tween starts from whatever colour the image
    // has now.
    engine::Tweens::Kill(imgWarning->entity());
    imgWarning->color = warningBackground_;
    engine::Tweens::ToColor(
        &imgWarning->entity(), [img = imgWarning] { return img->color; },
        [img = imgWarning](engine::Color c) { img->color = c; }, engine::Color{0, 0, 0, backgroundAlpha}, LoopSeconds)
        .SetEase(engine::Ease::Linear)
        .SetLoops(loops, engine::LoopType::Yoyo);
  }
  if (tmpWarning) {
    // The text blinks towards red on a tween of its own, tied to the label's entity, so it needs
    // the same stop and reset as the background.
    engine::Tweens::Kill(tmpWarning->entity());
    tmpWarning->color = warningText_;
    engine::Tweens::ToColor(
        &tmpWarning->entity(), [label = tmpWarning] { return label->color; },
        [label = tmpWarning](engine::Color c) { label->color = c; }, engine::Color{1, 0, 0, 1}, LoopSeconds)
        .SetEase(engine::Ease::Linear)
        .SetLoops(loops, engine::LoopType::Yoyo);
  }
  co_await engine::WaitRealMs(realMs);
  if (goWarning) goWarning->SetActive(false);
}

}  // namespace swarmbreak
