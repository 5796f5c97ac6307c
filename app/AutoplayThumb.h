#pragma once
#include "engine/core/Vector.h"

namespace engine {
class FrameDriver;
}

namespace swarmbreak {

// A stand-in player for demos and smoke runs: puts a thumb on the lower
// screen and circles it around, letting go and pressing again now and then.
// It feeds the frame driver like a real finger, so its runs record and replay.
class AutoplayThumb {
 public:
  void operator()(engine::FrameDriver& driver);

 private:
  long frame_ = 0;
  engine::Vec2 anchor_;
};

}  // namespace swarmbreak
