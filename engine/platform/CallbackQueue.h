#pragma once
#include <functional>
#include <vector>

namespace engine {

// Notices a service owes the game, held until the game's next pump so that a
// callback never runs inside the call that caused it.
class CallbackQueue {
 public:
  void Post(std::function<void()> notice) { pending_.push_back(std::move(notice)); }
  // Runs what was posted before this call, in order; notices posted while
  // they run wait for the next Deliver().
  void Deliver();
  bool IsEmpty() const { return pending_.empty(); }

 private:
  std::vector<std::function<void()>> pending_;
};

}  // namespace engine
