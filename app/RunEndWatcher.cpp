#include "app/RunEndWatcher.h"

#include <algorithm>

#include "battle/InGameManager.h"
#include "battle/MainCharacter.h"
#include "battle/SkillDamageTally.h"
#include "engine/platform/WallClock.h"  // GameData owns one; its header only names it
#include "engine/storage/KeyValueStore.h"
#include "progression/GameData.h"
#include "progression/StaticData.h"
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
  TellForcedSkillDamage(summary);
  StartRoutine(HandOver(summary));
}

// Each forced skill, then the evolutions that replaced it in the run: a
// forced weapon at its top level soon evolves, and its damage goes on there.
void RunEndWatcher::TellForcedSkillDamage(RunSummary& summary) {
  const StaticData* data = GameData::Exists() ? GameData::Instance()->staticData.get() : nullptr;
  for (SkillName skill : GameDynamicData::ForcedSkills) {
    summary.forcedSkillDamage.emplace_back(skill, SkillDamageTally::Of(skill));
    if (!data) continue;
    for (const SkillData* record : data->skillsData.Skills()) {
      const bool replaces = record->evolved && std::ranges::find(record->originSkills, skill) != record->originSkills.end();
      if (replaces && SkillDamageTally::Of(record->type) > 0)
        summary.forcedSkillDamage.emplace_back(record->type, SkillDamageTally::Of(record->type));
    }
  }
}

// Waits on real time: the end screens stop the game clock.
engine::Routine RunEndWatcher::HandOver(RunSummary summary) {
  co_await engine::WaitRealSeconds(kHandOverSeconds);
  if (runEnded_) runEnded_(summary);
}

}  // namespace swarmbreak
