#include "engine/render/ParticleEmitter.h"

#include <algorithm>

#include "engine/core/Random.h"

namespace engine {
namespace {

// One step of every particle's life, on arrays that do not overlap, so the
// compiler takes several particles at a time. The dead age and move too:
// they are taken out afterwards.
void AgeAndMoveParticles(int count, float dt, Vec2 pull, float* __restrict x, float* __restrict y,
                         float* __restrict velocityX, float* __restrict velocityY, float* __restrict age,
                         float* __restrict rotation, const float* __restrict spin) {
  for (int i = 0; i < count; ++i) {
    age[i] += dt;
    velocityX[i] += pull.x;
    velocityY[i] += pull.y;
    x[i] += velocityX[i] * dt;
    y[i] += velocityY[i] * dt;
    rotation[i] += spin[i] * dt;
  }
}

}  // namespace

void ParticleEmitter::SetEffect(const ParticleEffect* effect) {
  effect_ = effect;
  count_ = 0;
  capacity_ = effect_ ? static_cast<size_t>(effect_->maxParticles) : 0;
  store_.assign(capacity_ * kQuantities, 0.0f);
  emitting_ = false;
}

void ParticleEmitter::Play() {
  if (!effect_) return;
  time_ = 0;
  rateCarry_ = 0;
  nextBurst_ = 0;
  emitting_ = true;
}

void ParticleEmitter::Stop(bool clear) {
  emitting_ = false;
  if (clear) count_ = 0;
}

ParticleEmitter::Particles ParticleEmitter::particles() const {
  return {count_,         Column(kX),   Column(kY), Column(kAge), Column(kLifetime), Column(kSize),
          Column(kRotation)};
}

void ParticleEmitter::FetchAhead(int particles) const {
  constexpr int kPerLine = 64 / sizeof(float);
  for (const Quantity drawn : {kX, kY, kAge, kLifetime, kSize, kRotation}) {
    const float* column = Column(drawn);
    for (int first = 0; first < particles; first += kPerLine) __builtin_prefetch(column + first);
  }
}

void ParticleEmitter::Emit(int count, Vec2 origin, float rotation) {
  const ParticleEffect& e = *effect_;
  auto range = [](const ParticleEffect::Range& r) { return Random::Range(r.min, r.max); };
  for (int i = 0; i < count && count_ < e.maxParticles; ++i) {
    // The random numbers are drawn in this order, for a seeded run to repeat.
    const float angle = rotation + e.direction + (Random::Value() - 0.5f) * e.spread;
    const Vec2 dir = Vec2::FromAngle(angle);
    const float r = e.emitRadius * Random::Value();
    const Vec2 offset = Vec2::FromAngle(Random::Range(0.0f, 360.0f)) * r;
    const Vec2 position = (e.worldSpace ? origin : Vec2{}) + offset;
    const Vec2 velocity = dir * range(e.speed);
    const float lifetime = std::max(range(e.lifetime), 0.001f);
    const float size = range(e.size);
    const float turned = range(e.rotation);
    const float spin = range(e.spin);
    const int at = count_++;
    Column(kX)[at] = position.x;
    Column(kY)[at] = position.y;
    Column(kVelocityX)[at] = velocity.x;
    Column(kVelocityY)[at] = velocity.y;
    Column(kAge)[at] = 0;
    Column(kLifetime)[at] = lifetime;
    Column(kSize)[at] = size;
    Column(kRotation)[at] = turned;
    Column(kSpin)[at] = spin;
  }
}

// Walks the particles in order; one whose life is over takes the last
// particle in its place, which is looked at next. The survivors keep the
// order they are drawn in from frame to frame.
void ParticleEmitter::RemoveDead() {
  const float* age = Column(kAge);
  const float* lifetime = Column(kLifetime);
  int i = 0;
  while (i < count_) {
    if (age[i] >= lifetime[i]) {
      --count_;
      for (int q = 0; q < kQuantities; ++q) {
        float* column = Column(static_cast<Quantity>(q));
        column[i] = column[count_];
      }
    } else {
      ++i;
    }
  }
}

void ParticleEmitter::Update(float dt, Vec2 origin, float rotation) {
  if (!effect_) return;
  const ParticleEffect& e = *effect_;
  AgeAndMoveParticles(count_, dt, e.gravity * dt, Column(kX), Column(kY), Column(kVelocityX), Column(kVelocityY),
                      Column(kAge), Column(kRotation), Column(kSpin));
  RemoveDead();
  if (!emitting_) return;
  float start = time_;
  time_ += dt;
  while (nextBurst_ < e.bursts.size() && e.bursts[nextBurst_].time <= time_) {
    if (e.bursts[nextBurst_].time >= start || start == 0) Emit(e.bursts[nextBurst_].count, origin, rotation);
    ++nextBurst_;
  }
  rateCarry_ += e.rate * dt;
  int due = static_cast<int>(rateCarry_);
  rateCarry_ -= static_cast<float>(due);
  Emit(due, origin, rotation);
  if (time_ >= e.duration) {
    if (e.loop) {
      time_ = 0;
      nextBurst_ = 0;
    } else {
      emitting_ = false;
    }
  }
}

}  // namespace engine
