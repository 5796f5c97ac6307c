#pragma once
#include <cstdint>

namespace engine {

// A tiny seeded generator for noise oscillators. Sounds keep their own
// generator so that making them never moves the game's shared random stream,
// and the same description always gives the same samples.
class NoiseSource {
 public:
  explicit NoiseSource(uint32_t seed) : state_(seed ? seed : 0x6d2b79f5u) {}

  // Uniform in [-1, 1].
  float Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_) / 2147483648.0f - 1.0f;
  }

  static uint32_t Mix(uint32_t seed, uint32_t a, uint32_t b = 0) {
    uint32_t h = seed * 0x9e3779b1u ^ (a + 0x7f4a7c15u) * 0x85ebca6bu ^ (b + 0x165667b1u) * 0xc2b2ae35u;
    h ^= h >> 16;
    h *= 0x7feb352du;
    h ^= h >> 15;
    return h;
  }

 private:
  uint32_t state_;
};

}  // namespace engine
