/*
 * Checks that analytics events share the fate of the profile store's transaction: committed ones
 * come back in order with their parameters and time, later ones are lost.
 */
#include <gtest/gtest.h>

#include "engine/platform/ManualWallClock.h"
#include "engine/platform/SqliteAnalytics.h"
#include "engine/storage/SqliteStore.h"
#include "tests/engine/storage/TempFolder.h"

namespace engine {
namespace {

TEST(SqliteAnalytics, EventsLandWithTheirParamsAndTimeAtTheProfilesNextCommit) {
  test::TempFolder folder;
  ManualWallClock clock(1700000000123);
  {
    SqliteStore store(folder.Path());
    SqliteAnalytics analytics(store.SharedDatabase(), clock);
    // Accented letters and both kinds of quote would expose faulty escaping in the JSON or the
    // SQL.
    analytics.LogEvent("MISSION_STARTED_2 CHAPTER_NAME_Frozen Lake", {{"chapter", 2}, {"title", "Hồ \"băng\"'"}});
    clock.Advance(std::chrono::seconds(90));
    analytics.LogEvent("MISSION_COMPLETED2 CHAPTER_NAME_Frozen Lake");
    store.Commit();
    // Logged after the commit, so closing the store drops it and two events remain.
    analytics.LogEvent("uncommitted");
  }
  SqliteStore store(folder.Path());
  SqliteAnalytics analytics(store.SharedDatabase(), clock);
  auto events = analytics.Events();
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].name, "MISSION_STARTED_2 CHAPTER_NAME_Frozen Lake");
  EXPECT_EQ(events[0].params, (nlohmann::json{{"chapter", 2}, {"title", "Hồ \"băng\"'"}}));
  EXPECT_EQ(events[0].utcMilliseconds, 1700000000123);
  EXPECT_EQ(events[1].params, nlohmann::json::object());
  // 90 seconds add 90000 to 1700000000123.
  EXPECT_EQ(events[1].utcMilliseconds, 1700000090123);
}

}  // namespace
}  // namespace engine
