#pragma once
#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Vector.h"

namespace engine {

class BindContext;

inline float LerpKeys(float a, float b, float t) { return Lerp(a, b, t); }
inline Color LerpKeys(const Color& a, const Color& b, float t) { return Color::Lerp(a, b, t); }

// An authored particle effect (content/particles/<name>.json):
//   {"duration": 0.5, "loop": false, "maxParticles": 40, "rate": 0,
//    "bursts": [{"time": 0, "count": 12}], "lifetime": [0.3, 0.6], "speed": [2, 4],
//    "direction": 90, "spread": 360, "gravity": [0, -3], "emitRadius": 0.1,
//    "size": [0.1, 0.2], "sizeOverLife": [1, 0], "rotation": [0, 360], "spin": [-90, 90],
//    "colorOverLife": ["#ffffff", "#ff800000"], "sprite": "white_circle",
//    "worldSpace": true}
struct ParticleEffect {
  struct Range {
    float min = 0, max = 0;
  };
  struct Burst {
    float time = 0;
    int count = 0;
  };
  // Every emitter sets aside room for its effect's particles up front.
  static constexpr int kMostParticles = 10'000;

  std::string name;
  float duration = 1;
  bool loop = false;
  int maxParticles = 64;
  float rate = 0;  // particles per second while emitting
  std::vector<Burst> bursts;
  Range lifetime{1, 1};
  Range speed{1, 1};
  float direction = 90;  // degrees from the right axis, in the emitter's frame
  float spread = 0;      // degrees around the direction
  Vec2 gravity;
  float emitRadius = 0;
  Range size{0.2f, 0.2f};
  std::vector<float> sizeOverLife{1};  // factors spread evenly over the life
  Range rotation;
  Range spin;  // degrees per second
  std::vector<Color> colorOverLife{Color::White()};
  std::string sprite = "white_circle";
  bool worldSpace = true;

  static ParticleEffect Parse(std::string name, const nlohmann::json& json, BindContext& ctx);
};

// Evenly spaced keys sampled at t in [0, 1]. Every drawn particle samples
// its size and colour each frame, so these are open to inlining.
template <typename Key>
Key SampleOverLife(const std::vector<Key>& keys, float t) {
  if (keys.size() == 1) return keys[0];
  const float at = Clamp01(t) * static_cast<float>(keys.size() - 1);
  const size_t i = std::min(static_cast<size_t>(at), keys.size() - 2);
  return LerpKeys(keys[i], keys[i + 1], at - static_cast<float>(i));
}

}  // namespace engine
