#pragma once
#include <array>
#include <cstring>
#include <functional>
#include <memory>

#include "common/EventParam.h"

namespace engine {
class Component;
}

namespace swarmbreak {

// A handler bound to its receiver. Two listeners are equal when they have the
// same receiver and the same handler, so a listener bound afresh to the same
// receiver and member function removes the one registered earlier.
class EventListener {
 public:
  using Callback = std::function<void(engine::Component* sender, const EventParam& param)>;
  template <class Receiver>
  using Handler = void (Receiver::*)(engine::Component* sender, const EventParam& param);

  template <class Receiver>
  static EventListener Bind(Receiver* receiver, Handler<Receiver> handler) {
    static_assert(sizeof(handler) <= sizeof(Method), "member function pointer too large");
    EventListener listener(receiver, &CallMember<Receiver>);
    std::memcpy(listener.method_.data(), &handler, sizeof(handler));
    return listener;
  }
  // A callable has no identity of its own: such a listener equals only its own
  // copies and is removed through its receiver.
  static EventListener Bind(const void* receiver, Callback callback);
  // Bound to nothing and never to be called: what the bus leaves where a
  // listener was taken off, so its callable goes at once.
  EventListener() = default;

  const void* receiver() const { return receiver_; }
  void operator()(engine::Component* sender, const EventParam& param) const { invoke_(*this, sender, param); }
  bool operator==(const EventListener& other) const {
    return receiver_ == other.receiver_ && invoke_ == other.invoke_ && method_ == other.method_ &&
           callback_ == other.callback_;
  }

 private:
  using Method = std::array<unsigned char, 2 * sizeof(void*)>;
  using Invoke = void (*)(const EventListener&, engine::Component*, const EventParam&);

  EventListener(const void* receiver, Invoke invoke) : receiver_(receiver), invoke_(invoke) {}

  template <class Receiver>
  static void CallMember(const EventListener& self, engine::Component* sender, const EventParam& param) {
    Handler<Receiver> handler;
    std::memcpy(&handler, self.method_.data(), sizeof(handler));
    (static_cast<Receiver*>(const_cast<void*>(self.receiver_))->*handler)(sender, param);
  }
  static void CallCallback(const EventListener& self, engine::Component* sender, const EventParam& param);

  const void* receiver_ = nullptr;
  Invoke invoke_ = nullptr;
  Method method_{};
  // Shared so that a post can hold its own copy while the handler changes the list.
  std::shared_ptr<const Callback> callback_;
};

}  // namespace swarmbreak
