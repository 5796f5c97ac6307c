/*
 * Moves through three steps while the revive offer is up: look, ask for the video, and give up if
 * none shows. The offer going away starts it over.
 */
#include "autoplay/AutoReviver.h"

#include "battle/ReviveUI.h"
#include "engine/core/Clock.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/RewardedVideoOverlay.h"

namespace swarmbreak {

void AutoReviver::AfterRoutines() {
  ReviveUI* offer = WindowUpWhilePaused<ReviveUI>(world_);
  if (!offer) {
    think_.Reset();
    step_ = Step::Looking;
    return;
  }
  const double now = world_.clock().unscaledTime;
  switch (step_) {
    case Step::Looking:
      if (!think_.Over(now) || !offer->btnPlayAds) return;
      step_ = Step::Watching;
      // Counts the moment of asking as a sighting, so the video gets the full give-up time to
      // appear.
      lastVideoSeen_ = now;
      offer->btnPlayAds->Click();
      return;
    case Step::Watching:
      Watch(*offer, now);
      return;
    case Step::GaveUp:
      return;
  }
}

// The offer closes itself when the video pays out; while a video plays there
// is nothing to do but wait.
void AutoReviver::Watch(ReviveUI& offer, double now) {
  if (VideoOnScreen()) lastVideoSeen_ = now;
  // Measured from the last sighting, so a 30 second video is not cut short; 3 seconds without one
  // ends the wait.
  if (now - lastVideoSeen_ < kGiveUpSeconds) return;
  step_ = Step::GaveUp;
  if (offer.btnGiveUp)
    offer.btnGiveUp->Click();
  else
    offer.ViewAdsFail();
}

bool AutoReviver::VideoOnScreen() const {
  const auto* overlay = world_.FindSystem<engine::RewardedVideoOverlay>();
  return overlay && overlay->isShown();
}

}  // namespace swarmbreak
