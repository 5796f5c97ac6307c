#pragma once
#include "engine/render/ParticleEffect.h"
#include "engine/templates/AssetLibrary.h"

namespace engine {

// Particle effects by name, from content/particles/<name>.json, parsed once.
class ParticleLibrary : public AssetLibrary<ParticleEffect> {
 public:
  static ParticleLibrary& Instance();

 private:
  ParticleLibrary() : AssetLibrary("particle effect") {}
};

}  // namespace engine
