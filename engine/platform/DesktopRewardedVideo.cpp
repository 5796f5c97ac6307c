/*
 * Plays a rewarded video as a count-down: a load makes a unit showable, showing uses that load up,
 * advancing runs the time down until the reward is earned, and closing ends it. The listener hears
 * of the outcomes through Notify.
 */
#include "engine/platform/DesktopRewardedVideo.h"

namespace engine {

void DesktopRewardedVideo::Initialize() {
  Notify([](RewardedVideoListener& listener) { listener.OnVideoServiceReady(); });
}

void DesktopRewardedVideo::Load(const std::string& unitId) {
  Later([this, unitId] { loaded_.insert(unitId); });
  Notify([unitId](RewardedVideoListener& listener) { listener.OnVideoLoaded(unitId); });
}

void DesktopRewardedVideo::Show(const std::string& unitId) {
  // While a video is showing the test stops before the erase, so the refused unit keeps its load.
  if (IsShowing() || !loaded_.erase(unitId)) {
    std::string error = IsShowing() ? "another video is showing" : "no video loaded";
    Notify([unitId, error](RewardedVideoListener& listener) { listener.OnVideoFailedToShow(unitId, error); });
    return;
  }
  showing_ = unitId;
  secondsLeft_ = videoSeconds_;
  earned_ = false;
}

void DesktopRewardedVideo::Advance(float realSeconds) {
  // An earned video stays showing until Close(), so this check keeps the reward from being
  // announced again.
  if (!IsShowing() || earned_) return;
  secondsLeft_ -= realSeconds;
  if (secondsLeft_ > 0.0f) return;
  secondsLeft_ = 0.0f;
  earned_ = true;
  Notify([unitId = *showing_](RewardedVideoListener& listener) { listener.OnRewardEarned(unitId); });
}

void DesktopRewardedVideo::Close() {
  if (!IsShowing()) return;
  bool earned = earned_;
  // The unit and the result are captured by value, as showing_ is reset right after.
  Notify([unitId = *showing_, earned](RewardedVideoListener& listener) { listener.OnVideoClosed(unitId, earned); });
  showing_.reset();
  secondsLeft_ = 0.0f;
}

}  // namespace engine
