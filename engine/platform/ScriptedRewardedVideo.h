#pragma once
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/platform/RewardedVideoService.h"

namespace engine {

// How every scripted video goes.
enum class VideoOutcome {
  Earn,        // loads, plays to the end, earns the reward
  NoFill,      // no video to load
  FailToShow,  // loads, then cannot be shown
  CloseEarly,  // loads, the player closes it before the end: nothing earned
};

// Rewarded videos with outcomes fixed by a setting, for tests and demos.
class ScriptedRewardedVideo : public RewardedVideoService {
 public:
  explicit ScriptedRewardedVideo(VideoOutcome outcome = VideoOutcome::Earn) : outcome_(outcome) {}

  // "earn", "no-fill", "fail", "close-early": the names the command line uses.
  static std::optional<VideoOutcome> OutcomeNamed(std::string_view name);

  void SetOutcome(VideoOutcome outcome) { outcome_ = outcome; }

  void Initialize() override;
  void Load(const std::string& unitId) override;
  bool IsLoaded(const std::string& unitId) const override { return loaded_.contains(unitId); }
  void Show(const std::string& unitId) override;

 private:
  VideoOutcome outcome_;
  std::set<std::string> loaded_;
};

}  // namespace engine
