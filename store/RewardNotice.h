#pragma once
#include <functional>
#include <vector>

namespace swarmbreak {

// A notice with a reward id that any number of screens listen to. Each
// listener is kept under its owner, who takes it back when it goes; a
// listener may come or go while the notice is being told.
class RewardNotice {
 public:
  using Handler = std::function<void(int id)>;

  void Add(const void* owner, Handler handler);
  void Remove(const void* owner);
  void operator()(int id) const;

  bool empty() const { return listeners_.empty(); }

 private:
  struct Listener {
    const void* owner;
    Handler handler;
  };
  std::vector<Listener> listeners_;
};

}  // namespace swarmbreak
