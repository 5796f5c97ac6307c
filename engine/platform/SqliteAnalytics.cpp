/*
 * Writes each event as one row of name, JSON text and clock time, and reads the rows back by
 * rising id. LogEvent() leaves the commit to others, so a rollback on the same connection takes
 * uncommitted events with it.
 */
#include "engine/platform/SqliteAnalytics.h"

#include <sqlite3.h>

namespace engine {
namespace {
// Runs while insert_ is initialised, so the table exists before either statement is prepared on
// it.
sqlite3* ConnectionWithEvents(Database& database) {
  database.Execute(
      "CREATE TABLE IF NOT EXISTS analytics_events ("
      " id INTEGER PRIMARY KEY AUTOINCREMENT,"
      " name TEXT NOT NULL,"
      " params TEXT NOT NULL,"
      " utc_ms INTEGER NOT NULL)");
  return database.Connection();
}
}  // namespace

SqliteAnalytics::SqliteAnalytics(Database& database, const WallClock& clock)
    : database_(database),
      clock_(clock),
      insert_(ConnectionWithEvents(database), "INSERT INTO analytics_events (name, params, utc_ms) VALUES (?1, ?2, ?3)"),
      select_(database.Connection(), "SELECT name, params, utc_ms FROM analytics_events ORDER BY id") {}

void SqliteAnalytics::LogEvent(const std::string& name, const nlohmann::json& params) {
  // Never written outside the profile's transaction; refused, the event is dropped.
  if (!database_.BeginWrite()) return;
  insert_.Reset();
  // Replace, not throw, on text that is not valid UTF-8.
  insert_.Bind(1, name).Bind(2, params.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
  insert_.Bind(3, clock_.UtcMilliseconds());
  insert_.Run();
  insert_.Reset();
}

std::vector<AnalyticsEvent> SqliteAnalytics::Events() const {
  std::vector<AnalyticsEvent> events;
  select_.Reset();
  // With exceptions off, params text that does not parse gives a discarded JSON value, and the
  // event is still listed.
  while (select_.Step())
    events.push_back({select_.TextAt(0), nlohmann::json::parse(select_.TextAt(1), nullptr, false), select_.IntAt(2)});
  select_.Reset();
  return events;
}

}  // namespace engine
