#pragma once
#include <chrono>

#include "engine/platform/WallClock.h"

namespace engine {

// A clock that moves only when told: tests of timers that span hours and days.
class ManualWallClock : public WallClock {
 public:
  explicit ManualWallClock(int64_t utcMilliseconds = 0, int32_t localOffsetSeconds = 0)
      : reading_{utcMilliseconds, localOffsetSeconds} {}

  WallClockReading Read() const override { return reading_; }

  void SetUtcMilliseconds(int64_t utcMilliseconds) { reading_.utcMilliseconds = utcMilliseconds; }
  void SetLocalOffsetSeconds(int32_t offset) { reading_.localOffsetSeconds = offset; }
  void Advance(std::chrono::milliseconds step) { reading_.utcMilliseconds += step.count(); }

 private:
  WallClockReading reading_;
};

}  // namespace engine
