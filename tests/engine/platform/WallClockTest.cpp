/*
 * Checks the conversion from milliseconds to calendar fields, the manual clock's offset and
 * rounding, and the system clock against the platform's own time functions. The fixed cases sit on
 * boundaries such as midnight, the leap day and the epoch, where an error of one unit changes the
 * date.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <ctime>

#include "engine/platform/ManualWallClock.h"
#include "engine/platform/SystemWallClock.h"

namespace engine {
namespace {

TEST(CalendarTime, BreaksMillisecondsDownIntoTheCalendar) {
  struct Case {
    int64_t milliseconds;
    CalendarTime expected;
  };
  // The weekday counts from Sunday as 0, so the epoch, a Thursday, gives 4. The second and third
  // cases are one millisecond apart, across the end of a leap day. The case of -1 needs division
  // that rounds down, or its fields would come out negative.
  const Case cases[] = {
      {0, {1970, 1, 1, 0, 0, 0, 0, 4}},
      {1709251199999, {2024, 2, 29, 23, 59, 59, 999, 4}},
      {1709251200000, {2024, 3, 1, 0, 0, 0, 0, 5}},
      {-1, {1969, 12, 31, 23, 59, 59, 999, 3}},
      {4102444800000, {2100, 1, 1, 0, 0, 0, 0, 5}},
  };
  for (const auto& c : cases) {
    CalendarTime got = CalendarTime::FromMilliseconds(c.milliseconds);
    EXPECT_EQ(std::tie(got.year, got.month, got.day, got.hour, got.minute, got.second, got.millisecond, got.weekday),
              std::tie(c.expected.year, c.expected.month, c.expected.day, c.expected.hour, c.expected.minute,
                       c.expected.second, c.expected.millisecond, c.expected.weekday))
        << c.milliseconds;
  }
}

TEST(ManualWallClock, LocalDateFollowsTheOffsetAcrossMidnight) {
  ManualWallClock clock(1709249400000, 7 * 3600);  // 2024-02-29 23:30 UTC, 06:30 in Hanoi
  EXPECT_EQ(clock.UtcNow().day, 29);
  CalendarTime local = clock.LocalNow();
  EXPECT_EQ(local.month, 3);
  EXPECT_EQ(local.day, 1);
  EXPECT_EQ(local.hour, 6);
  EXPECT_EQ(local.minute, 30);

  // 23:30 UTC plus 45 minutes is 00:15, so the UTC date now reaches 1 March as well.
  clock.Advance(std::chrono::minutes(45));
  EXPECT_EQ(clock.UtcNow().day, 1);
  EXPECT_EQ(clock.UtcSeconds(), 1709249400 + 45 * 60);
}

TEST(ManualWallClock, WholeSecondsRoundDownBeforeTheEpochToo) {
  ManualWallClock clock(-1500);
  // -1500 ms is -1.5 s, which rounds down to -2; plain integer division would give -1.
  EXPECT_EQ(clock.UtcSeconds(), -2);
  clock.SetUtcMilliseconds(1999);
  EXPECT_EQ(clock.UtcSeconds(), 1);
}

TEST(SystemWallClock, ReadsTheDevicesTimeAndZone) {
  // Bracketed by the system clock itself: std::time reads a coarser clock
  // that may still show the last second when the precise one has moved on.
  const auto millisecondsNow = [] {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
  };
  SystemWallClock clock;
  const int64_t before = millisecondsNow();
  WallClockReading reading = clock.Read();
  const int64_t after = millisecondsNow();
  EXPECT_GE(reading.utcMilliseconds, before);
  EXPECT_LE(reading.utcMilliseconds, after);
  // The offset is looked up for the moment of the reading, since daylight saving can change it
  // during the year.
  const std::time_t seconds = static_cast<std::time_t>(after / 1000);
  std::tm local{};
  localtime_r(&seconds, &local);
  EXPECT_EQ(reading.localOffsetSeconds, local.tm_gmtoff);
}

}  // namespace
}  // namespace engine
