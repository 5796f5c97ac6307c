#pragma once
#include "engine/core/Vector.h"

namespace engine {
class Entity;
class FrameDriver;
class World;
}  // namespace engine

namespace swarmbreak {

// A stand-in player for demos and smoke runs: puts a thumb on the lower
// screen and steers the way a fair player would: away from the monsters
// closing in, towards the gems and boxes lying near, and round in a wide
// circle when nothing calls. It feeds the frame driver like a real finger,
// so its runs record and replay. It keeps time in game frames, so a fast run
// (several frames per tick) is played the same way, only in coarser touches.
// It keeps off the screen while the game is paused: the windows that pause
// it are answered by the autoplay's own pickers.
class AutoplayThumb {
 public:
  void operator()(engine::FrameDriver& driver);

 private:
  engine::Vec2 Steer(engine::World& world, long framesPassed);

  long frame_ = 0;
  bool holding_ = false;
  long heldCycle_ = 0;
  engine::Vec2 anchor_;
  engine::Vec2 heading_{1, 0};
};

}  // namespace swarmbreak
