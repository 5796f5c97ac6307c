#pragma once
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/core/World.h"

namespace engine::testing {

// A fresh world per test with a fixed seed, advanced by hand: Advance(1.2)
// plays 1.2 s of real time in frames of `frame` seconds.
class TestWorld : public ::testing::Test {
 protected:
  TestWorld() { Random::Seed(12345); }

  void Advance(double seconds, double frame = 1.0 / 60.0) {
    // Count frames rather than subtract, so rounding never adds a frame.
    const long frames = static_cast<long>(seconds / frame + 0.5);
    for (long i = 0; i < frames; ++i) world.Frame(frame);
  }
  void Frames(int n, double frame = 1.0 / 60.0) {
    for (int i = 0; i < n; ++i) world.Frame(frame);
  }

  World world;
};

}  // namespace engine::testing
