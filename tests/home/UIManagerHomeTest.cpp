/*
 * Checks how the home manager switches between popups and how the menu popup turns numbers into a
 * bar fill and a clock text. The fixture builds five popups as members and resets the manager's
 * static state, and each manager test then calls StartHome before it uses Open or Back. Results
 * are read from curPopup, lastPopup and what is shown. The two format tests need no fixture, since
 * they call static functions.
 */
#include "home/UIManagerHome.h"

#include <gtest/gtest.h>

#include "home/MenuPopup.h"
#include "tests/shell/PopupFixture.h"

namespace swarmbreak {
namespace {

// The home manager over plain popups of the home screens' types.
class UIManagerHomeTest : public testing::PopupWorld {
 protected:
  UIManagerHomeTest() { UIManagerHome::Reset(); }

  UIManagerHome& StartHome() {
    UIManagerHome* home = screen->AddComponent<UIManagerHome>();
    // A frame passes before the manager is handed out, so tests see it after its start-up.
    Frames(1);
    return *home;
  }

  PopupUI& homePage = MakePopup(PopupType::HOME);
  PopupUI& campaign = MakePopup(PopupType::CAMPAIGN);
  PopupUI& bag = MakePopup(PopupType::BAG);
  PopupUI& info = MakePopup(PopupType::EQUIP_INFOR);
  PopupUI& shop = MakePopup(PopupType::SHOP);
};

TEST_F(UIManagerHomeTest, StartsOnTheCampaignWithHomeBehindItClosed) {
  UIManagerHome& ui = StartHome();
  EXPECT_EQ(ui.curPopup, PopupType::CAMPAIGN);
  EXPECT_EQ(ui.lastPopup, PopupType::HOME);
  EXPECT_TRUE(Shown(campaign));
  EXPECT_FALSE(Shown(homePage));
  EXPECT_EQ(UIManagerHome::Instance(), &ui);
}

TEST_F(UIManagerHomeTest, AnInformationLaidOverTheBagGoesBackToTheBag) {
  UIManagerHome& ui = StartHome();
  // The second argument decides the fate of the popup on screen: false closes it, true leaves it
  // open beneath the new one.
  ui.Open(PopupType::BAG, false);
  ui.Open(PopupType::EQUIP_INFOR, true);
  EXPECT_TRUE(Shown(bag)) << "the bag stays open underneath";
  ui.Back();
  EXPECT_EQ(ui.curPopup, PopupType::BAG);
  EXPECT_TRUE(Shown(bag));
  EXPECT_FALSE(Shown(info));
}

TEST_F(UIManagerHomeTest, BackIsOneStepDeep) {
  UIManagerHome& ui = StartHome();
  ui.Open(PopupType::SHOP, false);
  EXPECT_FALSE(Shown(campaign));
  ui.Back();
  EXPECT_TRUE(Shown(campaign));
  EXPECT_FALSE(Shown(shop));
  // Back swaps the current and last popups instead of popping a history, so a second Back returns
  // to the shop and not to HOME.
  ui.Back();
  EXPECT_EQ(ui.curPopup, PopupType::SHOP);
  EXPECT_TRUE(Shown(shop));
  EXPECT_FALSE(Shown(campaign));
}

TEST_F(UIManagerHomeTest, AScreenNotInTheBuildLeavesTheCurrentOneUp) {
  UIManagerHome& ui = StartHome();
  // The fixture makes no PATROL popup, so this request must leave both curPopup and lastPopup
  // untouched.
  ui.Open(PopupType::PATROL, false);
  EXPECT_EQ(ui.curPopup, PopupType::CAMPAIGN);
  EXPECT_EQ(ui.lastPopup, PopupType::HOME);
  EXPECT_TRUE(Shown(campaign));
}

TEST(MenuPopupFormat, TheExperienceBarIsTheShareOfTheNextLevel) {
  const struct {
    // The share is held between 0 and 1: 20 of 14 fills the bar, while a negative exp or a need of
    // 0 gives an empty one.
    int exp, need;
    float fill;
  } cases[] = {{7, 14, 0.5f}, {0, 14, 0}, {20, 14, 1}, {5, 0, 0}, {-3, 14, 0}};
  for (const auto& c : cases) EXPECT_FLOAT_EQ(MenuPopup::ExpFill(c.exp, c.need), c.fill) << c.exp << "/" << c.need;
}

TEST(MenuPopupFormat, TheRefillCountDownIsMinutesAndSeconds) {
  // 545 is 9 × 60 + 5. Negative time shows as zero, and whole hours are dropped, so 3605 shows
  // only its 5 seconds.
  const std::pair<int64_t, const char*> cases[] = {{545, "09:05"}, {600, "10:00"}, {0, "00:00"}, {-20, "00:00"}, {3605, "00:05"}};
  for (auto [seconds, shown] : cases) EXPECT_EQ(MenuPopup::CountDownText(seconds), shown) << seconds;
}

}  // namespace
}  // namespace swarmbreak
