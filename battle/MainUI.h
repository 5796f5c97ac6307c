#pragma once
#include <string>
#include <string_view>

#include "common/EventParam.h"
#include "common/PopupEnums.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector.h"
#include "engine/templates/FieldList.h"
#include "shell/IManagerUI.h"

namespace engine {
class Button;
class Entity;
class Image;
class Label;
}  // namespace engine

namespace swarmbreak {

class ICanUpLevel;
class PopupLearnSkill;

// The battle screen: run timer, experience bar and level, kills and gold, the
// boss bar, the warning banner and the pause button. It is also the manager
// of the battle's windows, and turns the run's events into pauses and the
// right window: the skill chooser, the reward chests, the revive offer, the
// end screen. Pausing is a time scale of 0, resuming of 1.
class MainUI : public IManagerUI {
 public:
  static constexpr std::string_view STR_WARNING_BOSS_ASSAULT = "BOSS ASSAULT";
  static constexpr std::string_view STR_WARNING_SUDDEN_ATTACK = "SUDDEN ATTACK";
  static constexpr std::string_view STR_LEVEL = "Lv.";
  static constexpr std::string_view STR_BOSS_NAME = "Boss-A";
  static constexpr std::string_view STR_NO_BOSS = "---";
  static constexpr std::string_view STR_MAX_LEVEL = "MAX";
  // The terms of the texts above in the player's language.
  static constexpr std::string_view TERM_LEVEL = "Battle/LEVEL_SHORT";
  static constexpr std::string_view TERM_MAX_LEVEL = "Battle/MAX_LEVEL";
  static constexpr std::string_view TERM_BOSS_NAME = "Battle/BOSS_NAME";
  static constexpr std::string_view TERM_BOSS_ASSAULT = "Battle/BOSS_ASSAULT";
  static constexpr std::string_view TERM_SUDDEN_ATTACK = "Battle/SUDDEN_ATTACK";
  static constexpr float DeathDelayMs = 1200;

  static void Fields(engine::FieldList<MainUI>& f);

  // The run clock as the timer shows it: minutes and seconds, two digits
  // each, the minutes wrapping after 59.
  static std::string FormatRunTime(float seconds);

  void Start() override;
  void Update() override;
  void OnEnable() override;
  void OnDisable() override;

  void UpdateStateBar(bool showBossBar);
  void PopupGamePlayEnd(bool isSurviveSuccess);
  void OpenRevive();
  void ShowPopupLearnSkill();
  void Pause();

  ICanUpLevel* character = nullptr;
  engine::Label* tmpTimer = nullptr;
  engine::Label* tmpLevel = nullptr;
  engine::Label* tmpCountMonster = nullptr;
  engine::Label* tmpGoldCollected = nullptr;
  engine::Label* tmpBossName = nullptr;
  engine::Label* tmpWarning = nullptr;
  engine::Entity* fillerExp = nullptr;
  engine::Entity* fillerBossHp = nullptr;
  engine::Image* barExp = nullptr;
  engine::Image* barBossHp = nullptr;
  float curFillAmount = 0;
  engine::Entity* goWarning = nullptr;
  engine::Image* imgWarning = nullptr;
  engine::Button* btnPause = nullptr;
  PopupLearnSkill* popupLearnSkill = nullptr;

 private:
  void FindCharacter();
  void ShowCounters();
  void ShowLevel();

  void OnTakeExp(engine::Component*, const EventParam&);
  void OnLevelUp(engine::Component*, const EventParam&);
  void OnTakeGacha(engine::Component*, const EventParam&);
  void OnTakeGachaRv(engine::Component*, const EventParam&);
  void OnCampaignFinish(engine::Component*, const EventParam&);
  void OnCharacterDie(engine::Component*, const EventParam&);
  void OnBossAppear(engine::Component*, const EventParam&);
  void OnBossTakeDamage(engine::Component*, const EventParam&);
  void OnBossDie(engine::Component*, const EventParam&);
  void OnMonsterDie(engine::Component*, const EventParam&);
  void OnTakeGold(engine::Component*, const EventParam&);
  void OnWarningBossAssault(engine::Component*, const EventParam&);
  void OnWarningSuddenAttack(engine::Component*, const EventParam&);

  engine::Routine DeathRoutine();
  // The banner blinks for `realMs` of real time; its tweens run on game time.
  engine::Routine WarningRoutine(std::string text, float backgroundAlpha, int loops, float realMs);

  void ShowExpFill();

  bool started_ = false;
  // The bar stays full while the chooser of a level-up is open; the
  // experience past the new level shows once play resumes.
  bool holdFullBar_ = false;
  bool resultAfterChest_ = false;
  engine::Color warningBackground_;
  engine::Color warningText_;
};

}  // namespace swarmbreak
