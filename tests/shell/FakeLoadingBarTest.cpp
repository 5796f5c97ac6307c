/*
 * Steps a loading bar through its four seconds and reads back the percentage, the fill and the
 * number of Home loads. The fill is the elapsed share of the four seconds with a floor of 0.15,
 * and PercentText turns it into the label. Once full, the bar clears isProcess and asks for the
 * scene, whose loader does the counting.
 */
#include "shell/FakeLoadingBar.h"

#include <gtest/gtest.h>

#include <utility>

#include "engine/core/Entity.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "tests/support/TestWorld.h"

namespace swarmbreak {
namespace {

class FakeLoadingBarTest : public engine::testing::TestWorld {
 protected:
  FakeLoadingBarTest() {
    world.scenes().Register("Home", [this](engine::World&) { ++homeLoads; });
    engine::Entity* screen = world.CreateEntity("Loading");
    bar = screen->AddComponent<FakeLoadingBar>();
    bar->imgForeGround = world.CreateEntity("Fill", screen)->AddComponent<engine::Image>();
    bar->tmpProcessing = world.CreateEntity("Percent", screen)->AddComponent<engine::Label>();
  }
  const std::string& Percent() const { return bar->tmpProcessing->text; }

  FakeLoadingBar* bar = nullptr;
  int homeLoads = 0;
};

TEST(FakeLoadingBarText, IsTheWholePercentageWithHalvesToEven) {
  // 12.5 goes down to the even 12 and 13.5 up to the even 14, so rounding halves up would fail on
  // the first of the two.
  const std::pair<float, const char*> cases[] = {{0.15f, "15%"}, {0.125f, "12%"}, {0.135f, "14%"}, {1, "100%"}};
  for (auto [fill, shown] : cases) EXPECT_EQ(FakeLoadingBar::PercentText(fill), shown) << fill;
}

TEST_F(FakeLoadingBarTest, HoldsFifteenPercentThenFillsAndLoadsHomeAfterFourSeconds) {
  Frames(1);
  EXPECT_EQ(Percent(), "15%");
  EXPECT_FLOAT_EQ(bar->imgForeGround->fillAmount, 0.15f);
  Advance(0.55);
  EXPECT_EQ(Percent(), "15%") << "the floor holds until 15 % of the time has passed";
  // About 1.95 of the four seconds are gone: 1.95 / 4 = 0.4875, shown as 49%.
  Advance(1.4);
  EXPECT_EQ(Percent(), "49%");
  EXPECT_NEAR(bar->imgForeGround->fillAmount, 0.49f, 0.01f);
  Advance(2.0);
  EXPECT_EQ(Percent(), "99%");
  EXPECT_EQ(homeLoads, 0) << "not before four seconds";
  EXPECT_TRUE(bar->isProcess);
  Frames(4);
  EXPECT_EQ(Percent(), "100%");
  EXPECT_FALSE(bar->isProcess) << "the load has started";
  Frames(2);
  EXPECT_EQ(homeLoads, 1) << "and is done a frame later";
  EXPECT_EQ(world.scenes().activeScene(), "Home");
}

}  // namespace
}  // namespace swarmbreak
