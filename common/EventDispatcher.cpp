/*
 * Keeps a list of listeners for each event and calls them in order when that event is posted. Each
 * list has a parallel array of receivers, so removal can search by address, and both must change
 * together. While no post is walking a list, a removed listener leaves a gap that is closed later;
 * during a post it is taken out at once. A listener that throws is logged and dropped, and the
 * rest are still called.
 */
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
// The result points into the caller's buffer and lasts only as long as it does. snprintf returns
// the length it wanted, so a longer line is cut to 159 characters and an error gives an empty one.
std::string_view DescribeEvent(EventLogLine& line, std::string_view lead, EventID id) {
  const std::string_view name = ToString(id);
  const int written = std::snprintf(line.data(), line.size(), "%.*s%.*s (%d)", static_cast<int>(lead.size()),
                                    lead.data(), static_cast<int>(name.size()), name.data(), static_cast<int>(id));
  return {line.data(), std::min(static_cast<size_t>(std::max(written, 0)), line.size() - 1)};
}

// Where a listener was taken off while no post walked its list; no
// receiver is ever here.
const char kListenerGap = 0;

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
  Listeners& listeners = listeners_[id];
  // The receiver is read before the listener is moved from. Duplicates are not checked for: a
  // listener registered twice is called twice.
  listeners.receivers.push_back(listener.receiver());
  listeners.list.push_back(std::move(listener));
}

// Outside a post the slot is only marked, which avoids shifting the tail on every removal. Gaps
// are closed once they pass half the list: with 5 slots, the third removal does it, as 6 > 5.
void EventDispatcher::Listeners::Erase(size_t index) {
  if (posting > 0) {
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
    receivers.erase(receivers.begin() + static_cast<std::ptrdiff_t>(index));
    return;
  }
  receivers[index] = &kListenerGap;
  list[index] = EventListener();
  if (++gaps * 2 > list.size()) CloseGaps();
}

void EventDispatcher::Listeners::CloseGaps() { KeepAllBut(&kListenerGap); }

// Packs the survivors forward in one pass, keeping their order, and drops gaps along with the
// receiver's listeners. Removing A from A, B, A, C moves B to slot 0 and C to slot 1, then cuts
// both arrays to 2.
void EventDispatcher::Listeners::KeepAllBut(const void* receiver) {
  size_t kept = 0;
  for (size_t i = 0; i < receivers.size(); ++i) {
    if (receivers[i] == receiver || receivers[i] == &kListenerGap) continue;
    if (kept != i) {
      receivers[kept] = receivers[i];
      list[kept] = std::move(list[i]);
    }
    ++kept;
  }
  receivers.resize(kept);
  list.erase(list.begin() + static_cast<std::ptrdiff_t>(kept), list.end());
  gaps = 0;
}

void EventDispatcher::RemoveListener(EventID id, const EventListener& listener) {
  auto it = listeners_.find(id);
  // An entry stays in the map after its last listener has gone, so finding it is not enough.
  if (it == listeners_.end() || it->second.live() == 0) {
    EventLogLine line;
    engine::Log::Info(DescribeEvent(line, "EventDispatcher: no listeners to remove for event ", id));
    return;
  }
  Listeners& listeners = it->second;
  // Only the first match is removed, so a listener registered twice needs two calls. Gaps cannot
  // match, as their marker is no listener's receiver.
  for (size_t i = 0; i < listeners.receivers.size(); ++i)
    if (listeners.receivers[i] == listener.receiver() && listeners.list[i] == listener) {
      listeners.Erase(i);
      return;
    }
}

void EventDispatcher::RemoveListeners(const void* receiver) {
  for (auto& [id, listeners] : listeners_) listeners.KeepAllBut(receiver);
}

void EventDispatcher::PostEvent(EventID id, engine::Component* sender, EventParam param) {
  if (id == EventID::NONE) {
    engine::Log::Warning("EventDispatcher: event NONE is not posted");
    return;
  }
  auto it = listeners_.find(id);
  if (it == listeners_.end() || it->second.live() == 0) {
    EventLogLine line;
    engine::Log::Info(DescribeEvent(line, "EventDispatcher: nobody listens to event ", id));
    return;
  }
  Listeners& listeners = it->second;
  // Closed before the walk so that no empty listener is called. A nested post of the same event
  // finds none, since removals during a post leave no gaps.
  if (listeners.gaps > 0) listeners.CloseGaps();
  // A count and not a flag, because a handler may post the same event again.
  ++listeners.posting;
  const std::vector<EventListener>& list = listeners.list;
  // The size is read on each pass, so a listener that a handler adds to this event is called
  // within the same post.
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
      // The index stays put, because removing the failed listener from this slot brings the next
      // one into it.
      DropFailed(listeners, i, listener);
    } catch (...) {
      EventLogLine line;
      engine::Log::Error(std::string(DescribeEvent(line, "EventDispatcher: a listener of event ", id)) + " failed");
      DropFailed(listeners, i, listener);
    }
  }
  // Reached even when listeners throw, as both kinds of failure are caught above; a count left
  // raised would make later removals behave as if a post were still running.
  --listeners.posting;
}

// The slot is compared first because the handler may have changed the list before throwing. If it
// had already removed itself and no equal listener remains, nothing is dropped.
void EventDispatcher::DropFailed(Listeners& listeners, size_t index, const EventListener& failed) {
  const std::vector<EventListener>& list = listeners.list;
  if (index < list.size() && list[index] == failed) {
    listeners.Erase(index);
    return;
  }
  // The handler moved the list around before failing: drop it wherever it is now.
  if (auto found = std::find(list.begin(), list.end(), failed); found != list.end())
    listeners.Erase(static_cast<size_t>(found - list.begin()));
}

}  // namespace swarmbreak
