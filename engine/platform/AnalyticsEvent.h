/*
 * One logged event: its name, its JSON parameters and its time in UTC milliseconds.
 */
#pragma once
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

struct AnalyticsEvent {
  std::string name;
  nlohmann::json params;
  int64_t utcMilliseconds = 0;
};

}  // namespace engine
