#pragma once
#include <vector>

#include "engine/platform/AnalyticsEvent.h"
#include "engine/platform/AnalyticsService.h"
#include "engine/platform/WallClock.h"
#include "engine/storage/Database.h"
#include "engine/storage/Statement.h"

namespace engine {

// Appends events to the table "analytics_events" of the profile database.
// They join the profile's open transaction and reach the disk with its next
// commit, so logging an event never forces a half-written save out.
class SqliteAnalytics : public AnalyticsService {
 public:
  SqliteAnalytics(Database& database, const WallClock& clock);

  void LogEvent(const std::string& name, const nlohmann::json& params = nlohmann::json::object()) override;
  // Every event in the order logged, for tools and tests.
  std::vector<AnalyticsEvent> Events() const;

 private:
  Database& database_;
  const WallClock& clock_;
  Statement insert_;
  mutable Statement select_;
};

}  // namespace engine
