#pragma once
#include <cstdint>
#include <functional>

#include "autoplay/ThinkTime.h"
#include "engine/core/WorldSystem.h"

namespace engine {
class World;
}

namespace swarmbreak {

// Plays the home screens for the autoplay: on the campaign screen, after a
// look, it claims every chapter chest it has earned, collects patrol once
// the idle rewards are full, merges, wears and enchants its best gear, then presses
// Play for the selected chapter, spending stamina as a player does. Without the stamina for a run it waits on the home screen for
// the refill, telling `outOfStamina` once per wait how long the next point is.
class AutoCampaignStarter : public engine::WorldSystem {
 public:
  using OutOfStamina = std::function<void(int64_t secondsToNextPoint)>;

  explicit AutoCampaignStarter(engine::World& world) : world_(world) {}

  void OnOutOfStamina(OutOfStamina outOfStamina) { outOfStamina_ = std::move(outOfStamina); }

  void AfterRoutines() override;

  // Real seconds the campaign screen is looked at before Play is pressed.
  static constexpr float kThinkSeconds = 1.5f;

 private:
  static void CollectRewards();

  engine::World& world_;
  OutOfStamina outOfStamina_;
  ThinkTime think_{kThinkSeconds};
  bool waiting_ = false;
};

}  // namespace swarmbreak
