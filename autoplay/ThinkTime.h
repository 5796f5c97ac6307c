#pragma once
#include "engine/core/Clock.h"
#include "engine/core/World.h"

namespace swarmbreak {

// How long a stand-in player looks at a window before pressing on it,
// counted on real time (the windows pause the game) from the first frame the
// window is seen up.
class ThinkTime {
 public:
  explicit ThinkTime(double seconds) : seconds_(seconds) {}

  // True once the window has been up for the think time.
  bool Over(double now) {
    if (since_ < 0) since_ = now;
    return now - since_ >= seconds_;
  }
  // The window is gone: the next one is thought about afresh.
  void Reset() { since_ = -1; }

 private:
  double seconds_;
  double since_ = -1;
};

// The window of type T a stand-in player should look at: every one of them
// pauses the game, so while the game runs there is none to look for (and the
// scene is not searched every frame).
template <class T>
T* WindowUpWhilePaused(engine::World& world) {
  return engine::Time::timeScale() > 0 ? nullptr : world.FindObjectOfType<T>();
}

}  // namespace swarmbreak
