/*
 * Posts the game time, floored, once it reaches the next whole second: after tick 7, 7.9 waits and
 * 8.02 posts 8.
 */
#include "shell/TickTimer.h"

#include <cmath>

#include "common/EventDispatcher.h"
#include "engine/core/Clock.h"
#include "progression/GameDynamicData.h"

namespace swarmbreak {

void TickTimer::Update() {
  const float now = engine::Time::time();
  if (now < static_cast<float>(lastTimeTick) + 1 || GameDynamicData::PlayerPlayGame) return;
  lastTimeTick = static_cast<int>(std::floor(now));
  EventDispatcher::Instance().PostEvent(EventID::TIME_TICK_SECONDS, this, lastTimeTick);
}

}  // namespace swarmbreak
