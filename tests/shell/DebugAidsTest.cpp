/*
 * Checks an assertion that throws its formatted message as a std::logic_error, and a label whose
 * frame rate, in a world stepped by hand, is the inverse of the frame length.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/ui/Label.h"
#include "shell/DebugCustom.h"
#include "shell/FrameDebug.h"
#include "tests/support/TestWorld.h"

namespace swarmbreak {
namespace {

TEST(DebugCustom, AFailedAssertionStopsWithItsMessage) {
  EXPECT_NO_THROW(DebugCustom::Assert(true, "never {}", 1));
  EXPECT_THROW(DebugCustom::Assert(false), std::logic_error);
  try {
    DebugCustom::Assert(false, "wave {} has {} monsters", 3, -1);
    FAIL() << "the assertion did not stop";
  } catch (const std::logic_error& error) {
    EXPECT_STREQ(error.what(), "wave 3 has -1 monsters");
  }
}

class FrameDebugWorld : public engine::testing::TestWorld {};

TEST_F(FrameDebugWorld, TheLabelShowsTheFrameRateTwiceASecond) {
  FrameDebug* debug = FrameDebug::Show(world);
  // Sixteen frames of 1/40 s stop short of the first half second, and the eight after them cross
  // it.
  Advance(0.4, 1.0 / 40);
  EXPECT_EQ(debug->tmp->text, "") << "no reading before half a second";
  Advance(0.2, 1.0 / 40);
  EXPECT_EQ(debug->tmp->text, "40");
  Advance(1.0, 1.0 / 25);
  EXPECT_EQ(debug->tmp->text, "25");
}

}  // namespace
}  // namespace swarmbreak
