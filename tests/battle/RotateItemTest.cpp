/*
 * Checks that a spin turns by the same step each frame, its sign set by the direction.
 */
#include "battle/RotateItem.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/support/TestWorld.h"

namespace swarmbreak {
namespace {

class RotateItemTest : public engine::testing::TestWorld {};

TEST_F(RotateItemTest, ASpinTurnsBySpeedDegreesEachFrameInItsDirection) {
  for (bool left : {true, false}) {
    auto* spin = world.CreateEntity("Coin")->AddComponent<RotateItem>();
    spin->isRotateLeft = left;
    Frames(4);
    const float expected = left ? 40.0f : -40.0f;
    // The remainder ignores whole turns, so a rotation of 320 degrees matches -40.
    EXPECT_NEAR(std::remainder(spin->transform().rotation() - expected, 360.0f), 0, 1e-3f) << left;
  }
}

}  // namespace
}  // namespace swarmbreak
