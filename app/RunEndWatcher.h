#pragma once
#include <functional>
#include <utility>
#include <vector>

#include "common/EventParam.h"
#include "common/SkillEnums.h"
#include "engine/core/Component.h"

namespace swarmbreak {

// How a run ended, for whoever watches (the headless program prints it).
struct RunSummary {
  bool survived = false;
  float seconds = 0;
  int level = 0;
  int kills = 0;
  int gold = 0;
  int revives = 0;
  // The hit points each skill forced into the loadout took off monsters,
  // each followed by the evolutions that replaced it and dealt some.
  std::vector<std::pair<SkillName, long long>> forcedSkillDamage;
};

// Watches a battle for the end of its run: the chapter finished, or the game
// over that follows a death the revive offer did not save. The summary is
// taken at that moment and handed on once, a moment later in real time, so
// that the run manager has granted and saved the rewards by then.
class RunEndWatcher : public engine::Component {
 public:
  static constexpr float kHandOverSeconds = 0.5f;

  explicit RunEndWatcher(std::function<void(const RunSummary&)> runEnded) : runEnded_(std::move(runEnded)) {}

  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnFinish(engine::Component*, const EventParam&) { End(true); }
  void OnGameOver(engine::Component*, const EventParam&) { End(false); }
  void OnRevive(engine::Component*, const EventParam&) { ++revives_; }
  void End(bool survived);
  static void TellForcedSkillDamage(RunSummary& summary);
  engine::Routine HandOver(RunSummary summary);

  std::function<void(const RunSummary&)> runEnded_;
  int revives_ = 0;
  bool ended_ = false;
};

}  // namespace swarmbreak
