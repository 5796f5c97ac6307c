/*
 * Splits a count of milliseconds since the Unix epoch into calendar fields, applying no time zone:
 * local fields need a count already shifted by the offset.
 */
#include "engine/platform/CalendarTime.h"

#include <chrono>

namespace engine {

CalendarTime CalendarTime::FromMilliseconds(int64_t milliseconds) {
  using namespace std::chrono;
  sys_time<std::chrono::milliseconds> moment{std::chrono::milliseconds(milliseconds)};
  // floor rounds towards the past, so the time of day is never negative: -1 ms gives 31 December
  // 1969, 23:59:59.999.
  sys_days date = floor<days>(moment);
  year_month_day ymd{date};
  hh_mm_ss<std::chrono::milliseconds> clock{moment - date};
  CalendarTime result;
  result.year = static_cast<int>(ymd.year());
  result.month = static_cast<int>(static_cast<unsigned>(ymd.month()));
  result.day = static_cast<int>(static_cast<unsigned>(ymd.day()));
  result.hour = static_cast<int>(clock.hours().count());
  result.minute = static_cast<int>(clock.minutes().count());
  result.second = static_cast<int>(clock.seconds().count());
  result.millisecond = static_cast<int>(clock.subseconds().count());
  result.weekday = static_cast<int>(std::chrono::weekday{date}.c_encoding());
  return result;
}

}  // namespace engine
