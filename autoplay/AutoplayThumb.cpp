#include "autoplay/AutoplayThumb.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "common/StringConst.h"
#include "engine/core/Clock.h"
#include "engine/core/World.h"
#include "engine/driver/FrameDriver.h"
#include "engine/input/Input.h"
#include "engine/pool/PoolManager.h"

namespace swarmbreak {
namespace {

constexpr long kHoldFrames = 400;
constexpr long kPauseFrames = 20;
constexpr float kThumbReach = 45;   // pixels from where the thumb went down
constexpr float kDangerRadius = 3;  // world units: monsters nearer push the hero away
constexpr float kGreedRadius = 5;   // pick-ups nearer pull it
constexpr float kTurn = 0.08f;      // how fast the heading follows the wish, per frame

// Adds, for every spawned entity of `pool` within `radius` of `from`, a unit
// push (or pull, with a negative weight) scaled by how near it is.
engine::Vec2 Field(engine::World& world, std::string_view pool, engine::Vec2 from, float radius, float weight) {
  engine::Vec2 sum;
  auto* pools = world.FindSystem<engine::PoolManager>();
  if (!pools || !pools->Find(pool)) return sum;
  for (engine::Entity* e : pools->Spawned(pool)) {
    const engine::Vec2 away = from - e->transform().position().xy();
    const float distance = away.Magnitude();
    if (distance > radius || distance < 1e-4f) continue;
    sum += away / distance * (weight * (1 - distance / radius));
  }
  return sum;
}

}  // namespace

engine::Vec2 AutoplayThumb::Steer(engine::World& world, long framesPassed) {
  // Nothing to play for: small circles on the spot, where the weapons reach what comes.
  const engine::Vec2 circling = engine::Vec2::FromAngle(frame_ * 0.2f);
  engine::Entity* hero = world.FindWithTag(StringConst::TAG_PLAYER);
  if (!hero) return circling;
  const engine::Vec2 at = hero->transform().position().xy();
  engine::Vec2 wish = circling * 0.6f;
  wish += Field(world, StringConst::POOL_OPPONENT_NAME, at, kDangerRadius, 1.5f);
  wish += Field(world, StringConst::POOL_EXP_NAME, at, kGreedRadius, -0.8f);
  wish += Field(world, StringConst::POOL_ITEM_NAME, at, kGreedRadius, -1.0f);
  const float turn = 1 - std::pow(1 - kTurn, static_cast<float>(framesPassed));
  if (wish.SqrMagnitude() > 1e-6f) heading_ = engine::Vec2::Lerp(heading_, wish.Normalized(), turn).Normalized();
  return heading_;
}

void AutoplayThumb::operator()(engine::FrameDriver& driver) {
  using T = engine::InputEventType;
  engine::World& world = engine::World::Current();
  const engine::Vec2 screen = world.System<engine::Input>().screenSize();
  const long now = static_cast<long>(world.clock().frameCount);
  const long framesPassed = std::max(1L, now - frame_);
  frame_ = now;
  const long cycle = now / (kHoldFrames + kPauseFrames);
  const bool inHold = now % (kHoldFrames + kPauseFrames) < kHoldFrames;
  // Nothing to steer while the game is paused or before the hero is there;
  // a press then would land on whatever window is up.
  const bool steering = engine::Time::timeScale() > 0 && world.FindWithTag(StringConst::TAG_PLAYER);
  // The thumb lifts now and then, as a real one does; at least for a tick.
  if (holding_ && (cycle != heldCycle_ || !inHold || !steering)) {
    holding_ = false;
    driver.Queue({T::PointerUp, anchor_.x, anchor_.y});
  } else if (!holding_ && inHold && steering) {
    holding_ = true;
    heldCycle_ = cycle;
    anchor_ = {screen.x * 0.5f, screen.y * 0.78f};
    driver.Queue({T::PointerDown, anchor_.x, anchor_.y});
  } else if (holding_) {
    const engine::Vec2 steer = Steer(world, framesPassed);
    // Screen y grows downwards.
    const engine::Vec2 thumb = anchor_ + engine::Vec2{steer.x, -steer.y} * kThumbReach;
    driver.Queue({T::PointerMove, thumb.x, thumb.y});
  }
}

}  // namespace swarmbreak
