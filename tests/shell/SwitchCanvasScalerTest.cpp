/*
 * Checks which devices count as tablets and how the scaler sets a canvas on a desktop. The first
 * test passes plain device data to IsTablet and needs no world. The second wakes a scaler below a
 * canvas and reads the result.
 */
#include <gtest/gtest.h>

#include "engine/core/Entity.h"
#include "engine/ui/Canvas.h"
#include "shell/SwitchCanvasScaler.h"
#include "tests/support/TestWorld.h"

namespace swarmbreak {
namespace {

using Device = SwitchCanvasScaler::Device;

// The diagonal in inches is the pixel diagonal over the density: 1536x2048 gives 2560 / 264 = 9.7,
// and 1080x2340 gives about 2577 / 400 = 6.4. A density of zero gives no size and must yield
// false.
TEST(SwitchCanvasScalerTest, ATabletIsAHandheldWithALongSideOf800AndADiagonalOf6Point5Inches) {
  struct Case {
    Device device;
    bool tablet;
  } cases[] = {
      {{{1536, 2048}, 264, true}, true},    // 9.7-inch tablet
      {{{1080, 2340}, 400, true}, false},   // phone: 6.4 inches
      {{{1200, 1920}, 323, true}, true},    // 7.0 inches
      {{{600, 799}, 100, true}, false},    // 10 inches but short of 800 pixels
      {{{1536, 2048}, 264, false}, false},  // a desktop window
      {{{1536, 2048}, 0, true}, false},     // no density known
  };
  for (const Case& c : cases)
    EXPECT_EQ(SwitchCanvasScaler::IsTablet(c.device), c.tablet) << c.device.pixels.x << "x" << c.device.pixels.y;
}

class SwitchCanvasScalerWorld : public engine::testing::TestWorld {};

TEST_F(SwitchCanvasScalerWorld, ADesktopMatchesTheWidth) {
  engine::Entity* screen = world.CreateEntity("Screen");
  engine::Canvas* canvas = screen->AddComponent<engine::Canvas>();
  // Starts away from the expected 0, so that the change can be seen.
  canvas->matchWidthOrHeight = 1;
  world.CreateEntity("Scaler", screen)->AddComponent<SwitchCanvasScaler>();
  Frames(1);
  EXPECT_EQ(canvas->matchWidthOrHeight, 0);
}

}  // namespace
}  // namespace swarmbreak
