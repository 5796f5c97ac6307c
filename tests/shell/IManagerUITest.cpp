/*
 * Opens popups through a screen manager and checks which are shown and which types it holds as
 * current and last. The manager collects the popups below its entity when it wakes, so the tests
 * make their popups first and then call StartManager. Open and Back then work by type on that
 * collection.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/shell/PopupFixture.h"

namespace swarmbreak {
namespace {

class IManagerUITest : public testing::PopupWorld {
 protected:
  IManagerUITest()
      : home(MakePopup(PopupType::HOME)), shop(MakePopup(PopupType::SHOP)), bag(MakePopup(PopupType::BAG)) {}
  PopupUI& home;
  PopupUI& shop;
  PopupUI& bag;
};

TEST_F(IManagerUITest, FindsEveryPopupBelowItInactiveOnesIncludedAndReportsASecondOfAType) {
  engine::LogCapture log;
  // Made after shop, so it is the second of its type: the first one found keeps the entry, and the
  // twin gets no manager.
  PopupUI& twin = MakePopup(PopupType::SHOP);
  testing::TestManager& screenManager = StartManager();
  EXPECT_EQ(screenManager.dictPopup.size(), 3u);
  EXPECT_EQ(screenManager.GetPopup(PopupType::SHOP), &shop);
  EXPECT_EQ(shop.manager, &screenManager);
  EXPECT_EQ(twin.manager, nullptr);
  EXPECT_TRUE(log.Contains("SHOP"));
}

TEST_F(IManagerUITest, OpeningATypeClosesThePreviousOneAndBackSwapsThem) {
  testing::TestManager& ui = StartManager();
  ui.Back();  // nothing before
  EXPECT_EQ(ui.curPopup, PopupType::NONE);

  ui.Open(PopupType::HOME, false);
  ui.Open(PopupType::SHOP, false);
  EXPECT_FALSE(Shown(home));
  EXPECT_TRUE(Shown(shop));
  EXPECT_EQ(ui.lastPopup, PopupType::HOME);

  ui.Back();
  EXPECT_TRUE(Shown(home));
  EXPECT_FALSE(Shown(shop));
  EXPECT_EQ(ui.curPopup, PopupType::HOME);
  // Back is a switch too: the popup it closes becomes the last one.
  EXPECT_EQ(ui.lastPopup, PopupType::SHOP);
}

TEST_F(IManagerUITest, AnOverrideLeavesThePreviousPopupOpenUnderneathUntilBack) {
  testing::TestManager& ui = StartManager();
  ui.Open(PopupType::HOME, false);
  // The second argument asks for an override, which opens the bag without closing home.
  ui.Open(PopupType::BAG, true);
  EXPECT_TRUE(Shown(home) && Shown(bag));

  ui.Back();
  EXPECT_TRUE(Shown(home));
  EXPECT_FALSE(Shown(bag));
}

TEST_F(IManagerUITest, TheBattleScreenOpensTheCurrentPopupAgain) {
  PopupUI& pause = MakePopup(PopupType::PAUSE, OpenPopupAnim::ZOOM_IN);
  testing::TestManager& ui = StartManager();
  ui.Open(PopupType::PAUSE, false);
  Advance(0.5);
  ui.Open(PopupType::PAUSE, false);
  // The repeated request counts as a switch from PAUSE to PAUSE, so the last type is the current
  // one.
  EXPECT_EQ(ui.lastPopup, PopupType::PAUSE);
  EXPECT_TRUE(Shown(pause));
  EXPECT_FALSE(pause.canSelect);  // zooming in again
}

TEST_F(IManagerUITest, TheHomeScreenIgnoresARequestForTheCurrentPopup) {
  testing::TestManager& ui = StartManager();
  ui.reopensCurrent = false;
  ui.Open(PopupType::HOME, false);
  ui.Open(PopupType::SHOP, false);
  ui.Open(PopupType::SHOP, false);
  // Had the second SHOP request counted as a switch, SHOP would be the last type and Back could
  // not reach home.
  EXPECT_EQ(ui.lastPopup, PopupType::HOME);
  ui.Back();
  EXPECT_TRUE(Shown(home));
  EXPECT_FALSE(Shown(shop));
}

}  // namespace
}  // namespace swarmbreak
