#pragma once
#include <optional>
#include <set>
#include <string>

#include "engine/platform/RewardedVideoService.h"

namespace engine {

// The desktop's stand-in for an ad network: a "video" is a full-screen
// count-down that the overlay draws from this state. Watching to the end earns
// the reward; closing before the end earns nothing. Every load fills.
class DesktopRewardedVideo : public RewardedVideoService {
 public:
  explicit DesktopRewardedVideo(float videoSeconds = 5.0f) : videoSeconds_(videoSeconds) {}

  void Initialize() override;
  void Load(const std::string& unitId) override;
  bool IsLoaded(const std::string& unitId) const override { return loaded_.contains(unitId); }
  void Show(const std::string& unitId) override;

  // For the overlay.
  bool IsShowing() const { return showing_.has_value(); }
  float SecondsLeft() const { return secondsLeft_; }
  bool HasFinished() const { return IsShowing() && earned_; }
  // The player's close button, at any time while showing.
  void Close();

 protected:
  void Advance(float realSeconds) override;

 private:
  float videoSeconds_;
  std::set<std::string> loaded_;
  std::optional<std::string> showing_;
  float secondsLeft_ = 0.0f;
  bool earned_ = false;
};

}  // namespace engine
