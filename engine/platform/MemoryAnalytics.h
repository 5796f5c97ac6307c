/*
 * Stores each logged event in call order, stamped with the given clock's UTC time.
 */
#pragma once
#include <vector>

#include "engine/platform/AnalyticsEvent.h"
#include "engine/platform/AnalyticsService.h"
#include "engine/platform/WallClock.h"

namespace engine {

// Keeps the events in memory, for tests to read back.
class MemoryAnalytics : public AnalyticsService {
 public:
  // The clock is held by reference and must outlive this object.
  explicit MemoryAnalytics(const WallClock& clock) : clock_(clock) {}

  void LogEvent(const std::string& name, const nlohmann::json& params = nlohmann::json::object()) override {
    // The time is read as the event is logged, so moving the clock later leaves stored events
    // unchanged.
    events_.push_back({name, params, clock_.UtcMilliseconds()});
  }
  const std::vector<AnalyticsEvent>& Events() const { return events_; }

 private:
  const WallClock& clock_;
  std::vector<AnalyticsEvent> events_;
};

}  // namespace engine
