#pragma once
#include <cstdint>
#include <vector>

#include "engine/audio/ToneLayer.h"

namespace engine {

// A one-shot sound: its layers mixed together.
struct EffectDescription {
  float volume = 1.0f;
  uint32_t seed = 1;
  float minInterval = 0.05f;
  std::vector<ToneLayer> layers;
};

}  // namespace engine
