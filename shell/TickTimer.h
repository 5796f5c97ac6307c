#pragma once
#include <string_view>

#include "common/Singleton.h"

namespace swarmbreak {

// The home screens' one-second beat: each whole second of game time outside
// a battle it posts TIME_TICK_SECONDS with that second, and the stamina,
// patrol and daily timers move on it. A battle is not ticked; the first tick
// after it carries the current second, not the ones missed.
class TickTimer : public Singleton<TickTimer> {
 public:
  static constexpr std::string_view TypeName = "TickTimer";

  void Update() override;

  int lastTimeTick = 0;
};

}  // namespace swarmbreak
