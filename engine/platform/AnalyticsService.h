#pragma once
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

// Where the game reports what players do ("MISSION_STARTED_…").
class AnalyticsService {
 public:
  virtual ~AnalyticsService() = default;
  // Params are a JSON object of name → value; an empty object when none.
  virtual void LogEvent(const std::string& name, const nlohmann::json& params = nlohmann::json::object()) = 0;
};

}  // namespace engine
