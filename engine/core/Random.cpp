#include "engine/core/Random.h"

namespace engine {
namespace {
uint64_t g_seed = 1;
}

std::mt19937_64& Random::Engine() {
  static std::mt19937_64 engine(g_seed);
  return engine;
}

void Random::Seed(uint64_t seed) {
  g_seed = seed;
  Engine().seed(seed);
}

uint64_t Random::CurrentSeed() { return g_seed; }

int Random::Range(int low, int high) {
  if (high <= low) return low;
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(high) - low);
  // Rejection keeps the draw unbiased for spans that do not divide 2^64.
  uint64_t limit = UINT64_MAX - UINT64_MAX % span;
  uint64_t v;
  do v = Engine()(); while (v >= limit);
  return static_cast<int>(low + static_cast<int64_t>(v % span));
}

float Random::Value() {
  // 24 random bits onto [0, 1], both ends reachable.
  return static_cast<float>(Engine()() >> 40) / static_cast<float>((1u << 24) - 1);
}

float Random::Range(float low, float high) { return low + (high - low) * Value(); }

}  // namespace engine
