#include "common/EventDispatcher.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <exception>
#include <string>
#include <string_view>

#include "engine/core/Log.h"

namespace swarmbreak {
namespace {

// A line about an event, "<lead>NAME (number)", written into `line`: gold
// picked up mid-battle posts an event nobody there listens to, and logging
// it must not allocate in a steady frame.
using EventLogLine = std::array<char, 160>;
std::string_view DescribeEvent(EventLogLine& line, std::string_view lead, EventID id) {
  const std::string_view name = ToString(id);
  const int written = std::snprintf(line.data(), line.size(), "%.*s%.*s (%d)", static_cast<int>(lead.size()),
                                    lead.data(), static_cast<int>(name.size()), name.data(), static_cast<int>(id));
  return {line.data(), std::min(static_cast<size_t>(std::max(written, 0)), line.size() - 1)};
}

}  // namespace

EventDispatcher& EventDispatcher::Instance() {
  static EventDispatcher bus;
  return bus;
}

void EventDispatcher::RegisterListener(EventID id, EventListener listener) {
  if (id == EventID::NONE) {
    engine::Log::Warning("EventDispatcher: cannot register a listener for event NONE");
    return;
  }
  listeners_[id].push_back(std::move(listener));
}

void EventDispatcher::RemoveListener(EventID id, const EventListener& listener) {
  auto it = listeners_.find(id);
  if (it == listeners_.end() || it->second.empty()) {
    EventLogLine line;
    engine::Log::Info(DescribeEvent(line, "EventDispatcher: no listeners to remove for event ", id));
    return;
  }
  auto& list = it->second;
  if (auto found = std::find(list.begin(), list.end(), listener); found != list.end()) list.erase(found);
}

void EventDispatcher::RemoveListeners(const void* receiver) {
  for (auto& [id, list] : listeners_)
    std::erase_if(list, [receiver](const EventListener& l) { return l.receiver() == receiver; });
}

void EventDispatcher::PostEvent(EventID id, engine::Component* sender, EventParam param) {
  if (id == EventID::NONE) {
    engine::Log::Warning("EventDispatcher: event NONE is not posted");
    return;
  }
  auto it = listeners_.find(id);
  if (it == listeners_.end() || it->second.empty()) {
    EventLogLine line;
    engine::Log::Info(DescribeEvent(line, "EventDispatcher: nobody listens to event ", id));
    return;
  }
  std::vector<EventListener>& list = it->second;
  for (size_t i = 0; i < list.size();) {
    // A copy, because the handler may register or remove listeners (itself too).
    const EventListener listener = list[i];
    try {
      listener(sender, param);
      ++i;
    } catch (const std::exception& failure) {
      EventLogLine line;
      engine::Log::Error(std::string(DescribeEvent(line, "EventDispatcher: a listener of event ", id)) +
                         " failed: " + failure.what());
      DropFailed(list, i, listener);
    } catch (...) {
      EventLogLine line;
      engine::Log::Error(std::string(DescribeEvent(line, "EventDispatcher: a listener of event ", id)) + " failed");
      DropFailed(list, i, listener);
    }
  }
}

void EventDispatcher::DropFailed(std::vector<EventListener>& list, size_t index, const EventListener& failed) {
  if (index < list.size() && list[index] == failed) {
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
    return;
  }
  // The handler moved the list around before failing: drop it wherever it is now.
  if (auto found = std::find(list.begin(), list.end(), failed); found != list.end()) list.erase(found);
}

}  // namespace swarmbreak
