#pragma once
#include <cstdint>

#include "engine/platform/CalendarTime.h"

namespace engine {

// What one look at the real world's clock tells: the UTC instant and how far
// the player's local time is from it.
struct WallClockReading {
  int64_t utcMilliseconds = 0;
  int32_t localOffsetSeconds = 0;
};

// The real-world time that stamina, patrol and the daily rewards run on.
// Every look at it goes through Read(), the one place a replay needs to record.
class WallClock {
 public:
  virtual ~WallClock() = default;
  virtual WallClockReading Read() const = 0;

  int64_t UtcMilliseconds() const { return Read().utcMilliseconds; }
  // Whole seconds since the Unix epoch, rounded down.
  int64_t UtcSeconds() const;
  CalendarTime UtcNow() const { return CalendarTime::FromMilliseconds(UtcMilliseconds()); }
  CalendarTime LocalNow() const;
};

}  // namespace engine
