#pragma once
#include <string>
#include <vector>

#include "engine/platform/AnalyticsEvent.h"

namespace swarmbreak {

// What a test week's stored events say, as a designer reads it: runs started
// and cleared per chapter, deaths by the minute they came, the skills picked
// and what was bought.
std::string AnalyticsReport(const std::vector<engine::AnalyticsEvent>& events);

}  // namespace swarmbreak
