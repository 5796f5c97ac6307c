#include "engine/render/ParticleEmitter.h"

#include <algorithm>

#include "engine/core/Random.h"

namespace engine {

void ParticleEmitter::SetEffect(const ParticleEffect* effect) {
  effect_ = effect;
  particles_.clear();
  if (effect_) particles_.reserve(effect_->maxParticles);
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
  if (clear) particles_.clear();
}

void ParticleEmitter::Emit(int count, Vec2 origin, float rotation) {
  const ParticleEffect& e = *effect_;
  auto range = [](const ParticleEffect::Range& r) { return Random::Range(r.min, r.max); };
  for (int i = 0; i < count && static_cast<int>(particles_.size()) < e.maxParticles; ++i) {
    Particle p;
    float angle = rotation + e.direction + (Random::Value() - 0.5f) * e.spread;
    Vec2 dir = Vec2::FromAngle(angle);
    float r = e.emitRadius * Random::Value();
    Vec2 offset = Vec2::FromAngle(Random::Range(0.0f, 360.0f)) * r;
    p.position = (e.worldSpace ? origin : Vec2{}) + offset;
    p.velocity = dir * range(e.speed);
    p.lifetime = std::max(range(e.lifetime), 0.001f);
    p.size = range(e.size);
    p.rotation = range(e.rotation);
    p.spin = range(e.spin);
    particles_.push_back(p);
  }
}

void ParticleEmitter::Update(float dt, Vec2 origin, float rotation) {
  if (!effect_) return;
  const ParticleEffect& e = *effect_;
  // Age and move; the dead are swapped out in place. The pull of gravity is
  // the same for every particle, so it is worked out once, into a local the
  // particles' stores cannot be taken to change.
  const Vec2 pull = e.gravity * dt;
  Particle* p = particles_.data();
  Particle* end = p + particles_.size();
  while (p != end) {
    p->age += dt;
    if (p->age >= p->lifetime) {
      *p = *--end;
      continue;
    }
    p->velocity += pull;
    p->position += p->velocity * dt;
    p->rotation += p->spin * dt;
    ++p;
  }
  particles_.resize(static_cast<size_t>(end - particles_.data()));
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
