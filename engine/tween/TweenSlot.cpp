#include "engine/tween/TweenSlot.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

// A punch's offset from its start, as a fraction of the swing, at eased
// progress p: `vibrato` oscillations whose swings shrink to nothing; swings
// back past the start reach `elasticity` of the forward ones.
float PunchWave(float p, int vibrato, float elasticity) {
  if (p <= 0.f || p >= 1.f) return 0.f;
  const float halves = 2.f * static_cast<float>(std::max(vibrato, 1));
  const float h = p * halves;
  const float half = std::floor(h);
  const float amplitude = 1.f - half / halves;
  const float side = static_cast<int>(half) % 2 == 0 ? 1.f : -elasticity;
  return std::sin(std::numbers::pi_v<float> * (h - half)) * amplitude * side;
}

// Height of the hops at eased progress p, as a fraction of the jump power:
// one parabola from the ground to 1 and back per hop.
float HopHeight(float p, int hops) {
  const float h = p * static_cast<float>(std::max(hops, 1));
  const float within = h - std::floor(h);
  return 4.f * within * (1.f - within);
}

}  // namespace

void TweenSlot::Begin(Entity* target) {
  started = true;
  switch (kind) {
    case TweenKind::Move:
    case TweenKind::Jump:
      from = TweenValue::Of(target->transform().position());
      break;
    case TweenKind::Path:
      from = TweenValue::Of(target->transform().position());
      path.Build(from.vec3(), waypoints, pathType);
      break;
    case TweenKind::MoveLocal:
    case TweenKind::PunchPosition:
      from = TweenValue::Of(target->transform().localPosition());
      break;
    case TweenKind::Rotate:
      from = TweenValue::Of(target->transform().rotation());
      break;
    case TweenKind::Scale:
    case TweenKind::PunchScale:
      from = TweenValue::Of(target->transform().localScale());
      break;
    case TweenKind::Custom:
      from = read();
      break;
  }
}

TweenProgress TweenSlot::ProgressNow() const {
  if (duration <= 0.f) return EndOfPlay();
  const double played = std::max(0.0, elapsed - delay);
  const double loopsDone = std::floor(played / duration);
  if (loops >= 0 && loopsDone >= loops) return EndOfPlay();
  return {static_cast<int>(loopsDone), static_cast<float>(played / duration - loopsDone), false};
}

// A finite tween ends where its last loop ends; an endless one where the
// current loop would end.
TweenProgress TweenSlot::EndOfPlay() const {
  int last = loops - 1;
  if (loops < 0) last = duration > 0.f ? static_cast<int>(std::max(0.0, elapsed - delay) / duration) : 0;
  return {last, 1.f, true};
}

TweenValue TweenSlot::ValueAt(TweenProgress progress) const {
  const bool backwards = loopType == LoopType::Yoyo && progress.loop % 2 == 1;
  TweenValue value = Shape(EaseValue(ease, backwards ? 1.f - progress.position : progress.position));
  if (loopType == LoopType::Incremental && progress.loop > 0)
    value = value + (Shape(1.f) - Shape(0.f)) * static_cast<float>(progress.loop);
  return value;
}

TweenValue TweenSlot::Shape(float eased) const {
  switch (kind) {
    case TweenKind::Path:
      return TweenValue::Of(path.At(eased));
    case TweenKind::Jump: {
      TweenValue v = TweenValue::Lerp(from, to, eased);
      v.y += jumpPower * HopHeight(eased, jumpCount);
      return v;
    }
    case TweenKind::PunchScale:
    case TweenKind::PunchPosition:
      return from + to * PunchWave(eased, vibrato, elasticity);
    default:
      return TweenValue::Lerp(from, to, eased);
  }
}

void TweenSlot::Apply(Entity* target, const TweenValue& value) {
  switch (kind) {
    case TweenKind::Move:
    case TweenKind::Path:
    case TweenKind::Jump:
      target->transform().SetPosition(value.vec3());
      break;
    case TweenKind::MoveLocal:
    case TweenKind::PunchPosition:
      target->transform().SetLocalPosition(value.vec3());
      break;
    case TweenKind::Rotate:
      target->transform().SetRotation(value.x);
      break;
    case TweenKind::Scale:
    case TweenKind::PunchScale:
      target->transform().SetLocalScale(value.vec3());
      break;
    case TweenKind::Custom:
      write(value);
      break;
  }
}

void TweenSlot::Release() {
  live = false;
  ++generation;
  id = {};
  target = {};
  waypoints.clear();
  read.Reset();
  write.Reset();
  onComplete.Reset();
}

}  // namespace engine
