/*
 * Takes the UTC time and the local offset from one reading of the system clock, so both describe
 * the same instant.
 */
#include "engine/platform/SystemWallClock.h"

#include <chrono>
#include <ctime>

namespace engine {

WallClockReading SystemWallClock::Read() const {
  auto now = std::chrono::system_clock::now();
  std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  WallClockReading reading;
  reading.utcMilliseconds =
      std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
  // Seconds east of UTC, daylight saving included: two hours ahead gives 7200.
  reading.localOffsetSeconds = static_cast<int32_t>(local.tm_gmtoff);
  return reading;
}

}  // namespace engine
