#pragma once
#include <unordered_map>
#include <vector>

#include "common/EventID.h"
#include "common/EventListener.h"

namespace swarmbreak {

// The event bus: for each EventID, its listeners in registration order. Posting
// calls them synchronously before it returns. Components register while enabled
// and remove the same listeners when disabled:
//
//   void OnEnable() override {
//     EventDispatcher::Instance().RegisterListener(EventID::BOSS_DIE, this, &MainUI::OnBossDie);
//   }
//   void OnDisable() override { EventDispatcher::Instance().RemoveListeners(this); }
class EventDispatcher {
 public:
  // The game's one bus, made on first use.
  static EventDispatcher& Instance();

  // Appends; registering the same listener twice makes a post call it twice.
  void RegisterListener(EventID id, EventListener listener);
  template <class Receiver>
  void RegisterListener(EventID id, Receiver* receiver, EventListener::Handler<Receiver> handler) {
    RegisterListener(id, EventListener::Bind(receiver, handler));
  }
  void RegisterListener(EventID id, const void* receiver, EventListener::Callback callback) {
    RegisterListener(id, EventListener::Bind(receiver, std::move(callback)));
  }

  // Removes the first listener equal to the given one.
  void RemoveListener(EventID id, const EventListener& listener);
  template <class Receiver>
  void RemoveListener(EventID id, Receiver* receiver, EventListener::Handler<Receiver> handler) {
    RemoveListener(id, EventListener::Bind(receiver, handler));
  }
  // Removes every listener bound to `receiver`, on every event.
  void RemoveListeners(const void* receiver);

  // Calls the event's listeners in order with the sender and the parameter. A
  // listener that throws is logged and removed, and the post goes on with the
  // listener that takes its place. Listeners may register and remove listeners
  // meanwhile: the length of the list is read again at every step.
  void PostEvent(EventID id, engine::Component* sender, EventParam param = {});
  void PostEvent(engine::Component* sender, EventID id) { PostEvent(id, sender, {}); }

 private:
  // An event's listeners in order, and beside them their receivers alone: a
  // field of pick-ups joins and leaves all battle, and finding one among
  // thousands of listeners reads a few bytes of each.
  //
  // Taking one off while no post walks the list leaves a gap instead of
  // moving the rest down behind it; the gaps close, keeping the order, before
  // the next post walks the list or once they are half of it. While a post
  // walks the list a listener taken off goes at once, as a post has always
  // seen it: one taken off before the post's place moves the rest down under
  // it, so the post skips the next (the monsters stay on the bomb's list for
  // that reason).
  struct Listeners {
    std::vector<EventListener> list;
    std::vector<const void*> receivers;
    size_t gaps = 0;
    int posting = 0;  // posts of the event walking the list now; they may nest
    size_t live() const { return list.size() - gaps; }
    void Erase(size_t index);
    void CloseGaps();
    // Closes the gaps and takes off every listener bound to `receiver`.
    void KeepAllBut(const void* receiver);
  };
  void DropFailed(Listeners& listeners, size_t index, const EventListener& failed);

  // Emptied lists are kept, so a list stays where it is while a post walks it.
  std::unordered_map<EventID, Listeners> listeners_;
};

}  // namespace swarmbreak
