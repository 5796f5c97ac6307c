#pragma once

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

}  // namespace swarmbreak
