/*
 * Checks two moving parts of the home screen by their numbers: a banner strip that pages by a
 * fixed width and stops at its ends, and a background that drifts a little each frame and wraps
 * after one tile.
 */
#include <gtest/gtest.h>

#include "engine/core/Entity.h"
#include "engine/ui/RectTransform.h"
#include "home/BannersSnap.h"
#include "home/BgLooping.h"
#include "shell/SoundController.h"
#include "tests/support/TestWorld.h"

namespace swarmbreak {
namespace {

class HomeDecorations : public engine::testing::TestWorld {
 protected:
  HomeDecorations() { SoundController::Reset(); }
  ~HomeDecorations() override { SoundController::Reset(); }
};

TEST_F(HomeDecorations, TheBannerStripPagesBetweenItsFirstAndLastBanner) {
  engine::Entity* strip = world.CreateEntity("Banners");
  strip->AddComponent<engine::RectTransform>();
  BannersSnap* banners = strip->AddComponent<BannersSnap>();
  banners->tfContent = world.CreateEntity("Row", strip)->AddComponent<engine::RectTransform>();
  Frames(1);
  // Negative because the row moves left as the pages go up: page 2 stands at 2 * -1080 = -2160.
  banners->itemW = -1080;

  banners->Left();
  EXPECT_EQ(banners->curBanner, 0);
  // One step more than there are pages to the right, so the third call has to stop at the last
  // banner.
  for (int i = 0; i < 3; ++i) banners->Right();
  EXPECT_EQ(banners->curBanner, 2);
  EXPECT_FLOAT_EQ(banners->tfContent->anchoredPosition.x, -2160);
  banners->Left();
  EXPECT_EQ(banners->curBanner, 1);
  EXPECT_FLOAT_EQ(banners->tfContent->anchoredPosition.x, -1080);
}

TEST_F(HomeDecorations, TheBackgroundDriftsATileAndWrapsToWhereItStarted) {
  BgLooping* background = world.CreateEntity("Background")->AddComponent<BgLooping>();
  background->image = world.CreateEntity("Pattern")->AddComponent<engine::RectTransform>();
  background->image->anchoredPosition = {128, 128};
  Frames(1);
  EXPECT_FLOAT_EQ(background->curOffSet.x, -0.002f);
  // A step of 0.002 of a tile moves the image by 0.512, which makes the tile 256 wide.
  EXPECT_NEAR(background->image->anchoredPosition.x, 128 - 0.512f, 1e-3f);
  // With the first frame this makes 500 steps of 0.002, one whole tile.
  Frames(499);
  EXPECT_NEAR(background->curOffSet.y, -1, 1e-3f);
  Frames(2);
  // Rounding in the running sum decides on which frame the wrap falls, so the tolerance leaves
  // room for one step past it.
  EXPECT_NEAR(background->curOffSet.x, 0, 3e-3f) << "wrapped after a whole tile";
  EXPECT_NEAR(background->image->anchoredPosition.y, 128, 1);
}

}  // namespace
}  // namespace swarmbreak
