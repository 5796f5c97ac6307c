#pragma once
#include <functional>
#include <string_view>

#include <nlohmann/json.hpp>

#include "common/EventParam.h"
#include "common/GameModeEnums.h"
#include "common/Singleton.h"
#include "engine/templates/FieldList.h"
#include "engine/templates/TemplateRef.h"

namespace engine {
class AnalyticsService;
}

namespace swarmbreak {

struct ChapterLevelData;
class PlayerSaveData;

// The battle scene's run object: the run clock, the hero's death and revive,
// the chapter's end and game over, the chapter's best survival time, and the
// chapter rewards granted into the profile. It reacts to the event bus only,
// while it is enabled.
class InGameManager : public Singleton<InGameManager> {
 public:
  static constexpr std::string_view TypeName = "InGameManager";

  static void Fields(engine::FieldList<InGameManager>& f);

  // Where the run's starts and clears are reported; start-up points it at the
  // platform's service. Until then nothing is reported.
  static void UseAnalytics(engine::AnalyticsService* analytics);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnDestroy() override;

  // Adds the chapter's win (or defeat) rewards to the profile and saves it.
  // Only campaign runs earn rewards.
  void CollectReward(GameMode gameMode, bool isWin, int finishChapter);
  // The result screen's reward video was watched: the win rewards count
  // `multiply` times in all.
  void OnRvSuccess(int multiply);

  float TotalTimePlay = 0;  // seconds of scaled time since the scene loaded, boss fights left out
  bool isEndGame = false;
  bool isCharacterDie = false;
  engine::TemplateRef prefabFlash;  // the bomb's full-screen flash

  // Whether a boss fight holds the run clock; the battle scene points it at
  // the wave spawner.
  std::function<bool()> IsCombatBoss = [] { return false; };

 private:
  void OnCharacterDie(engine::Component* sender, const EventParam& param);
  void OnCharacterRevive(engine::Component* sender, const EventParam& param);
  void OnGameOver(engine::Component* sender, const EventParam& param);
  void OnCampaignFinish(engine::Component* sender, const EventParam& param);
  void OnUnlockNewChapter(engine::Component* sender, const EventParam& param);
  void OnTakeBomb(engine::Component* sender, const EventParam& param);
  void OnSelectSkill(engine::Component* sender, const EventParam& param);

  void UpdateBestTime();
  void LogMission(std::string_view eventPrefix);
  // What a designer reads of a test week: each death with its minute, each skill picked.
  void LogRunEvent(const std::string& name, nlohmann::json params);
  static PlayerSaveData* Profile();
  static const ChapterLevelData* Chapter(int level);

  // Set by the first of game over and chapter finish: a run is lost or won once.
  bool isRunOver_ = false;
};

}  // namespace swarmbreak
