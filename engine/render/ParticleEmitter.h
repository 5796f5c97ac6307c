#pragma once
#include <vector>

#include "engine/render/ParticleEffect.h"

namespace engine {

// The live particles of one playing effect. Storage is sized once to the
// effect's maximum so emitting and ageing never touch the heap.
//
// Each quantity of the particles lies in an array of its own, the same
// place in each being one particle: ageing them and building their quads
// stream through just the arrays they read, in order, and the ageing runs
// several particles at a time.
class ParticleEmitter {
 public:
  // Read-only arrays of the live particles' quantities, `count` long.
  struct Particles {
    int count = 0;
    // World space, or relative to the emitter when not worldSpace.
    const float* x = nullptr;
    const float* y = nullptr;
    const float* age = nullptr;
    const float* lifetime = nullptr;
    // The size a particle was born with, before its size over life.
    const float* size = nullptr;
    const float* rotation = nullptr;
  };

  void SetEffect(const ParticleEffect* effect);
  const ParticleEffect* effect() const { return effect_; }

  void Play();
  // Stops emitting; live particles finish their lives unless cleared.
  void Stop(bool clear = false);
  bool isPlaying() const { return emitting_ || count_ > 0; }
  bool isEmitting() const { return emitting_; }

  // Ages particles and emits new ones at `origin` turned by `rotation` degrees.
  void Update(float dt, Vec2 origin, float rotation);

  int count() const { return count_; }
  Particles particles() const;
  // Asks for the first `particles` of what particles() reads, ahead of the draw's need.
  void FetchAhead(int particles) const;
  // How far through its life a particle is, from 0 to 1: its size and
  // colour follow it.
  static float LifeOf(float age, float lifetime) { return age / lifetime; }
  float SizeAt(float bornSize, float life) const { return bornSize * SampleOverLife(effect_->sizeOverLife, life); }
  Color ColorAt(float life) const { return SampleOverLife(effect_->colorOverLife, life); }
  // The particle at `index` (below count()) as it is drawn now.
  Vec2 PositionOf(int index) const { return {Column(kX)[index], Column(kY)[index]}; }
  float RotationOf(int index) const { return Column(kRotation)[index]; }
  float SizeOf(int index) const { return SizeAt(Column(kSize)[index], LifeOfParticle(index)); }
  Color ColorOf(int index) const { return ColorAt(LifeOfParticle(index)); }

 private:
  enum Quantity { kX, kY, kVelocityX, kVelocityY, kAge, kLifetime, kSize, kRotation, kSpin, kQuantities };

  float* Column(Quantity q) { return store_.data() + static_cast<size_t>(q) * capacity_; }
  const float* Column(Quantity q) const { return store_.data() + static_cast<size_t>(q) * capacity_; }
  float LifeOfParticle(int index) const { return LifeOf(Column(kAge)[index], Column(kLifetime)[index]); }
  void Emit(int count, Vec2 origin, float rotation);
  // Takes out the particles whose lives are over, each replaced by the last.
  void RemoveDead();

  // What the draw reads comes first.
  const ParticleEffect* effect_ = nullptr;
  // The arrays one after another, each `capacity_` long.
  std::vector<float> store_;
  size_t capacity_ = 0;
  int count_ = 0;
  float time_ = 0;
  float rateCarry_ = 0;
  size_t nextBurst_ = 0;
  bool emitting_ = false;
};

}  // namespace engine
