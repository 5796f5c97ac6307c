#pragma once
#include <vector>

#include "engine/render/ParticleEffect.h"

namespace engine {

// The live particles of one playing effect. Storage is sized once to the
// effect's maximum so emitting and ageing never touch the heap.
class ParticleEmitter {
 public:
  struct Particle {
    Vec2 position;  // world space, or relative to the emitter when not worldSpace
    Vec2 velocity;
    float age = 0, lifetime = 1;
    float size = 0.2f;
    float rotation = 0, spin = 0;
  };

  void SetEffect(const ParticleEffect* effect);
  const ParticleEffect* effect() const { return effect_; }

  void Play();
  // Stops emitting; live particles finish their lives unless cleared.
  void Stop(bool clear = false);
  bool isPlaying() const { return emitting_ || !particles_.empty(); }
  bool isEmitting() const { return emitting_; }

  // Ages particles and emits new ones at `origin` turned by `rotation` degrees.
  void Update(float dt, Vec2 origin, float rotation);

  const std::vector<Particle>& particles() const { return particles_; }
  // How far through its life a particle is, from 0 to 1: its size and
  // colour follow it.
  static float LifeOf(const Particle& p) { return p.age / p.lifetime; }
  float SizeAt(const Particle& p, float life) const { return p.size * SampleOverLife(effect_->sizeOverLife, life); }
  Color ColorAt(float life) const { return SampleOverLife(effect_->colorOverLife, life); }
  float SizeOf(const Particle& p) const { return SizeAt(p, LifeOf(p)); }
  Color ColorOf(const Particle& p) const { return ColorAt(LifeOf(p)); }

 private:
  void Emit(int count, Vec2 origin, float rotation);

  const ParticleEffect* effect_ = nullptr;
  std::vector<Particle> particles_;
  float time_ = 0;
  float rateCarry_ = 0;
  size_t nextBurst_ = 0;
  bool emitting_ = false;
};

}  // namespace engine
