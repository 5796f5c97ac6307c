/*
 * Taps the tabs of a bar and checks their sprites, sizes and colours as the highlight moves. A
 * click on a tab reaches the bar, which sets isDisableClick, shrinks the old tab, grows the new
 * one and records it in lastIndexHighlight. The switch runs over several frames, so the tests
 * advance time to look inside it or past its end.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "shell/ButtonZoom.h"
#include "shell/GroupButtonToggleZoom.h"
#include "tests/support/TestWorld.h"

namespace swarmbreak {
namespace {

const engine::Color kGold{1, 0.8f, 0, 1};
const engine::Color kGrey{0.5f, 0.5f, 0.5f, 1};

// A bar of four tabs, each a face with an icon and a label; the third is
// selected at start and the fourth is locked.
class GroupButtonToggleZoomTest : public engine::testing::TestWorld {
 protected:
  GroupButtonToggleZoomTest() {
    engine::Entity* root = world.CreateEntity("Tabs");
    // Built inactive so that the bar wakes only once its tabs, both looks and the locks are in
    // place.
    root->SetActive(false);
    for (int i = 0; i < 4; ++i) {
      engine::Entity* tab = world.CreateEntity("Tab" + std::to_string(i), root);
      engine::RectTransform::Of(*tab).sizeDelta = {200, 150};
      tab->AddComponent<engine::Image>();
      tab->AddComponent<ButtonZoom>();
      engine::RectTransform::Of(*world.CreateEntity("Icon", tab)).sizeDelta = {80, 80};
      world.CreateEntity("Text", tab)->AddComponent<engine::Label>();
    }
    bar = root->AddComponent<GroupButtonToggleZoom>();
    // A look lists the sprite, the colour, the tab's width and height, then the icon's width and
    // height.
    bar->btnHighlight = {"tab_on", kGold, 280, 190, 120, 120};
    bar->btnNormal = {"tab_off", kGrey, 200, 150, 80, 80};
    bar->indexLocks = {3};
    root->SetActive(true);
    Frames(1);
    // Lets the opening highlight finish, so a test starts with tab 2 at rest in its full size.
    Advance(0.5);
  }

  ButtonZoom& Tab(int index) const { return *bar->buttons.at(index); }
  static engine::Vec2 Size(const ButtonZoom& tab) { return engine::RectTransform::Of(tab.entity()).sizeDelta; }
  // Compares with the exact end values of the look, so a tab that is still growing does not count
  // as highlighted.
  bool Highlighted(int index) const {
    const ButtonZoom& tab = Tab(index);
    return tab._image->sprite == "tab_on" && Size(tab) == engine::Vec2{280, 190} &&
           tab.tfIcon->sizeDelta == engine::Vec2{120, 120} && tab.tmpContent->color == kGold;
  }

  GroupButtonToggleZoom* bar = nullptr;
};

TEST_F(GroupButtonToggleZoomTest, TheDefaultTabIsHighlightedAtStart) {
  ASSERT_EQ(bar->buttons.size(), 4u);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(Tab(i).index, i);
  EXPECT_TRUE(Highlighted(2));
  EXPECT_EQ(bar->lastIndexHighlight, 2);
  EXPECT_FALSE(bar->isDisableClick);
}

TEST_F(GroupButtonToggleZoomTest, ATapShrinksTheHighlightedTabFromHalfWayThenGrowsTheTappedOne) {
  Tab(0).Click();
  EXPECT_TRUE(bar->isDisableClick);
  Frames(1);  // the first 10 ms step
  // One step covers half the way from 280x190 to 200x150: (280 + 200) / 2 = 240 and (190 + 150) /
  // 2 = 170.
  EXPECT_EQ(Size(Tab(2)), (engine::Vec2{240, 170}));
  Advance(0.5);
  EXPECT_TRUE(Highlighted(0));
  EXPECT_EQ(Tab(2)._image->sprite, "tab_off");
  EXPECT_EQ(Size(Tab(2)), (engine::Vec2{200, 150}));
  EXPECT_EQ(Tab(2).tmpContent->color, kGrey);
  EXPECT_EQ(bar->lastIndexHighlight, 0);
}

TEST_F(GroupButtonToggleZoomTest, ASecondTapDuringASwitchIsIgnored) {
  Tab(0).Click();
  Frames(2);
  Tab(1).Click();
  Advance(0.5);
  EXPECT_TRUE(Highlighted(0));
  EXPECT_FALSE(Highlighted(1));
  EXPECT_EQ(bar->lastIndexHighlight, 0);
}

TEST_F(GroupButtonToggleZoomTest, ALockedTabIsReportedAndChangesNothing) {
  engine::LogCapture log;
  Tab(3).Click();
  EXPECT_TRUE(log.Contains("Lock Button"));
  // A refused tap must not leave the block on, or the bar would ignore the taps after it.
  EXPECT_FALSE(bar->isDisableClick);
  Advance(0.5);
  EXPECT_TRUE(Highlighted(2));
  EXPECT_EQ(Tab(3)._image->sprite, "");
}

}  // namespace
}  // namespace swarmbreak
