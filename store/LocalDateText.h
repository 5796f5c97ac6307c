#pragma once
#include <cstdio>
#include <string>

#include "engine/platform/WallClock.h"

namespace swarmbreak {

// The local date and time a daily list was drawn at, as stored with it:
// "2026-12-25 20:15:00". Its first ten characters are the calendar day.
inline constexpr size_t kLocalDateLength = 10;

inline std::string LocalDateTimeText(const engine::CalendarTime& t) {
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour, t.minute,
                t.second);
  return text;
}

// True when the stored drawing time names today's local day; a text that is
// not a date at all never does.
inline bool DrawnToday(const std::string& stored, const engine::WallClock& clock) {
  return stored.size() >= kLocalDateLength &&
         stored.compare(0, kLocalDateLength, LocalDateTimeText(clock.LocalNow()), 0, kLocalDateLength) == 0;
}

}  // namespace swarmbreak
