/*
 * Plays out load and show requests by the outcome setting. Load() gets the unit into loaded_,
 * Show() takes it out again, and both report through the base class's queue, so listeners hear the
 * results at an Update(). The setting is read at each call, so a change after Load() affects the
 * show.
 */
#include "engine/platform/ScriptedRewardedVideo.h"

namespace engine {

std::optional<VideoOutcome> ScriptedRewardedVideo::OutcomeNamed(std::string_view name) {
  if (name == "earn") return VideoOutcome::Earn;
  if (name == "no-fill") return VideoOutcome::NoFill;
  if (name == "fail") return VideoOutcome::FailToShow;
  if (name == "close-early") return VideoOutcome::CloseEarly;
  return std::nullopt;
}

void ScriptedRewardedVideo::Initialize() {
  Notify([](RewardedVideoListener& listener) { listener.OnVideoServiceReady(); });
}

void ScriptedRewardedVideo::Load(const std::string& unitId) {
  if (outcome_ == VideoOutcome::NoFill) {
    Notify([unitId](RewardedVideoListener& listener) { listener.OnVideoFailedToLoad(unitId, "no fill"); });
    return;
  }
  // Queued ahead of the notice, so IsLoaded() turns true just before OnVideoLoaded and a listener
  // may call Show() from there.
  Later([this, unitId] { loaded_.insert(unitId); });
  Notify([unitId](RewardedVideoListener& listener) { listener.OnVideoLoaded(unitId); });
}

void ScriptedRewardedVideo::Show(const std::string& unitId) {
  // Erasing both tests for the video and uses it up, so even a show that then fails needs a new
  // Load().
  if (!loaded_.erase(unitId)) {
    Notify([unitId](RewardedVideoListener& listener) { listener.OnVideoFailedToShow(unitId, "no video loaded"); });
    return;
  }
  switch (outcome_) {
    case VideoOutcome::FailToShow:
      Notify([unitId](RewardedVideoListener& listener) { listener.OnVideoFailedToShow(unitId, "show failed"); });
      break;
    case VideoOutcome::CloseEarly:
      Notify([unitId](RewardedVideoListener& listener) { listener.OnVideoClosed(unitId, false); });
      break;
    case VideoOutcome::Earn:
    case VideoOutcome::NoFill:  // a video loaded before the setting changed plays as usual
      Notify([unitId](RewardedVideoListener& listener) { listener.OnRewardEarned(unitId); });
      Notify([unitId](RewardedVideoListener& listener) { listener.OnVideoClosed(unitId, true); });
      break;
  }
}

}  // namespace engine
