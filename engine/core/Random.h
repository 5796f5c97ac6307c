#pragma once
#include <cstdint>
#include <random>

namespace engine {

// The one generator behind every draw of the game, so a seed (and a replay)
// reproduces a run exactly. Distributions are written out by hand: the
// standard library's are not the same across implementations.
class Random {
 public:
  static void Seed(uint64_t seed);
  static uint64_t CurrentSeed();
  // Integer in [low, high); returns low when high <= low.
  static int Range(int low, int high);
  // Real in [low, high].
  static float Range(float low, float high);
  // Real in [0, 1].
  static float Value();

 private:
  static std::mt19937_64& Engine();
};

}  // namespace engine
