#include "engine/driver/FrameDriver.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "engine/driver/RunOptions.h"
#include "engine/input/Input.h"

namespace engine {
namespace {
FrameDriver* g_current = nullptr;
}

FrameDriver::FrameDriver(World& world) : world_(world), input_(world.System<Input>()) {
  queued_.reserve(64);
  previous_ = g_current;
  g_current = this;
}

FrameDriver::~FrameDriver() {
  if (g_current == this) g_current = previous_;
}

FrameDriver* FrameDriver::Current() { return g_current; }

bool FrameDriver::SetSpeed(double speed) {
  if (!RunOptions::PlayableSpeed(speed)) return false;
  speed_ = speed;
  return true;
}

bool FrameDriver::StartRecording(const std::string& path, uint64_t seed, const std::vector<std::string>& assists) {
  return recorder_.Open(path, seed, speed_, assists);
}

bool FrameDriver::StartReplay(const std::string& path) {
  if (!replay_.Open(path)) return false;
  replaying_ = true;
  speed_ = replay_.speed();
  return true;
}

void FrameDriver::Queue(const InputEvent& event) {
  if (!replaying_) queued_.push_back(event);
}

bool FrameDriver::Advance(double realSeconds) {
  if (replaying_ && !replay_.NextFrame(realSeconds, queued_)) return false;
  recorder_.Frame(realSeconds);
  for (const InputEvent& event : queued_) {
    recorder_.Event(event);
    input_.Queue(event);
  }
  queued_.clear();
  // A fast run plays several frames of ordinary length per tick rather than
  // one long frame: shots, contacts and timers then see the steps they see
  // at normal speed, and the frame-time cap never eats game time.
  const int frames = std::max(1, static_cast<int>(std::ceil(speed_ - 1e-9)));
  const double gameSeconds = realSeconds * speed_ / frames;
  for (int i = 0; i < frames; ++i) world_.Frame(gameSeconds);
  return !replay_.outOfStep();
}

int64_t FrameDriver::PassClockRead(int64_t live) {
  if (replaying_) {
    int64_t recorded = live;
    return replay_.NextClockRead(recorded) ? recorded : live;
  }
  recorder_.ClockRead(live);
  return live;
}

}  // namespace engine
