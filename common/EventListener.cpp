/*
 * A bound callable sits in a shared block, and CallCallback is the one plain function that calls
 * through it with the post's arguments.
 */
#include "common/EventListener.h"

namespace swarmbreak {

EventListener EventListener::Bind(const void* receiver, Callback callback) {
  EventListener listener(receiver, &CallCallback);
  listener.callback_ = std::make_shared<const Callback>(std::move(callback));
  return listener;
}

void EventListener::CallCallback(const EventListener& self, engine::Component* sender, const EventParam& param) {
  (*self.callback_)(sender, param);
}

}  // namespace swarmbreak
