/*
 * Turns clock readings into whole seconds and local calendar time.
 */
#include "engine/platform/WallClock.h"

namespace engine {

int64_t WallClock::UtcSeconds() const {
  int64_t milliseconds = UtcMilliseconds();
  // Division cuts toward zero, so -1500 ms gives -1, and the negative remainder takes off one
  // more: -2.
  return milliseconds / 1000 - (milliseconds % 1000 < 0 ? 1 : 0);
}

CalendarTime WallClock::LocalNow() const {
  WallClockReading reading = Read();
  return CalendarTime::FromMilliseconds(reading.utcMilliseconds + int64_t{reading.localOffsetSeconds} * 1000);
}

}  // namespace engine
