/*
 * Clicks finish once per appearance of the result window, after the think time.
 */
#include "autoplay/AutoResultFinisher.h"

#include "battle/GameResultUI.h"
#include "engine/core/Clock.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"

namespace swarmbreak {

void AutoResultFinisher::AfterRoutines() {
  GameResultUI* result = WindowUpWhilePaused<GameResultUI>(world_);
  if (!result) {
    think_.Reset();
    pressed_ = false;
    return;
  }
  if (pressed_ || !result->btnFinish || !think_.Over(world_.clock().unscaledTime)) return;
  // The window may stay up after the click; this blocks a second one until it has gone.
  pressed_ = true;
  result->btnFinish->Click();
}

}  // namespace swarmbreak
