#include "app/RunEndWatcher.h"

#include "battle/InGameManager.h"
#include "battle/MainCharacter.h"
#include "battle/SkillDamageTally.h"
#include "common/EventDispatcher.h"
#include "progression/GameDynamicData.h"

namespace swarmbreak {

void RunEndWatcher::OnEnable() {
  auto& bus = EventDispatcher::Instance();
  bus.RegisterListener(EventID::CAMPAIGN_FINISH, this, &RunEndWatcher::OnFinish);
  bus.RegisterListener(EventID::GAME_OVER, this, &RunEndWatcher::OnGameOver);
  bus.RegisterListener(EventID::CHARACTER_REVIVE, this, &RunEndWatcher::OnRevive);
}

void RunEndWatcher::OnDisable() { EventDispatcher::Instance().RemoveListeners(this); }

void RunEndWatcher::End(bool survived) {
  if (ended_) return;
  ended_ = true;
  RunSummary summary;
  summary.survived = survived;
  if (InGameManager* run = InGameManager::Instance()) summary.seconds = run->TotalTimePlay;
  if (GameDynamicData::mainCharacter) summary.level = GameDynamicData::mainCharacter->CurrentLevel();
  summary.kills = GameDynamicData::KillCount;
  summary.gold = GameDynamicData::GoldReceived;
  summary.revives = revives_;
  for (SkillName skill : GameDynamicData::ForcedSkills)
    summary.forcedSkillDamage.emplace_back(skill, SkillDamageTally::Of(skill));
  StartRoutine(HandOver(summary));
}

// Waits on real time: the end screens stop the game clock.
engine::Routine RunEndWatcher::HandOver(RunSummary summary) {
  co_await engine::WaitRealSeconds(kHandOverSeconds);
  if (runEnded_) runEnded_(summary);
}

}  // namespace swarmbreak
