#pragma once
#include <cstdint>

namespace engine {

// A moment broken down into the calendar, in UTC or in local time.
struct CalendarTime {
  int year = 1970;
  int month = 1;    // 1 to 12
  int day = 1;      // 1 to 31
  int hour = 0;
  int minute = 0;
  int second = 0;
  int millisecond = 0;
  int weekday = 4;  // 0 = Sunday; 1 January 1970 was a Thursday

  // From milliseconds since the Unix epoch, before it too.
  static CalendarTime FromMilliseconds(int64_t milliseconds);

  bool SameDayAs(const CalendarTime& other) const {
    return year == other.year && month == other.month && day == other.day;
  }
};

}  // namespace engine
