/*
 * Turns a frame counter into a repeating cycle of a press, a circling drag, a release and a short
 * rest, queueing at most one event per call.
 */
#include "app/AutoplayThumb.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/driver/FrameDriver.h"
#include "engine/input/Input.h"

namespace swarmbreak {
namespace {

constexpr long kHoldFrames = 400;
constexpr long kPauseFrames = 20;
constexpr float kCircle = 45;

}  // namespace

void AutoplayThumb::operator()(engine::FrameDriver& driver) {
  using T = engine::InputEventType;
  const engine::Vec2 screen = engine::World::Current().System<engine::Input>().screenSize();
  // Of each 420 frames, 0 presses, 1 to 399 drag, 400 releases and 401 to 419 queue nothing.
  const long phase = frame_ % (kHoldFrames + kPauseFrames);
  // The angle follows the total count, not the phase, so a turn takes about 251 frames whatever
  // the presses do.
  const float angle = frame_ * 0.025f;
  ++frame_;
  if (phase == 0) {
    anchor_ = {screen.x * 0.5f, screen.y * 0.78f};
    driver.Queue({T::PointerDown, anchor_.x, anchor_.y});
  } else if (phase < kHoldFrames) {
    const engine::Vec2 at = anchor_ + engine::Vec2{std::cos(angle), std::sin(angle)} * kCircle;
    driver.Queue({T::PointerMove, at.x, at.y});
  } else if (phase == kHoldFrames) {
    driver.Queue({T::PointerUp, anchor_.x, anchor_.y});
  }
}

}  // namespace swarmbreak
