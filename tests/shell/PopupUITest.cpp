/*
 * Opens and closes single popups without a manager and checks their visibility, scale, backdrop
 * and canSelect flag. With zooms a popup passes through opening, open, closing and closed, and
 * canSelect is true only while it is fully open. Time is advanced by hand to stop inside a zoom or
 * past its end.
 */
#include <gtest/gtest.h>

#include "tests/shell/PopupFixture.h"

namespace swarmbreak {
namespace {

class PopupUITest : public testing::PopupWorld {
 protected:
  PopupUITest() {
    backdrop = world.CreateEntity("Dim", screen);
    backdrop->SetActive(false);
  }
  PopupUI& Zooming() {
    PopupUI& popup = MakePopup(PopupType::PAUSE, OpenPopupAnim::ZOOM_IN, ClosePopupAnim::ZOOM_OUT);
    popup.tfBlackPanel = backdrop;
    return popup;
  }
  engine::Entity* backdrop;
};

TEST_F(PopupUITest, ZoomsInOnRealTimeDuringAPauseAndIgnoresACloseUntilFullyOpen) {
  PopupUI& popup = Zooming();
  // A zoom on scaled time would stay at its starting scale of 0.3 here.
  world.clock().timeScale = 0;
  popup.Open();
  EXPECT_TRUE(Shown(popup));
  EXPECT_TRUE(backdrop->activeSelf());
  EXPECT_FLOAT_EQ(popup.transform().localScale().x, 0.3f);

  Advance(0.2);
  EXPECT_GT(popup.transform().localScale().x, 0.3f);
  // This call is dropped, not kept for later: the popup is still shown once the zoom has ended.
  popup.Close();  // still zooming in
  Advance(0.2);
  EXPECT_TRUE(popup.canSelect);
  EXPECT_EQ(popup.transform().localScale(), engine::Vec3::One());
  EXPECT_TRUE(Shown(popup));

  popup.Close();
  EXPECT_FALSE(popup.canSelect);
  Advance(0.2);
  EXPECT_TRUE(Shown(popup));  // zooming out
  Advance(0.2);
  EXPECT_FALSE(Shown(popup));
  EXPECT_FALSE(backdrop->activeSelf());
}

TEST_F(PopupUITest, WithoutZoomsItOpensAndClosesAtOnce) {
  PopupUI& popup = MakePopup(PopupType::SHOP);
  popup.tfBlackPanel = backdrop;
  // Open must not take the scale it finds as the full size: originScale is one although the popup
  // stood at half.
  popup.transform().SetLocalScale({0.5f, 0.5f, 0.5f});
  popup.Open();
  EXPECT_TRUE(Shown(popup) && popup.canSelect && backdrop->activeSelf());
  EXPECT_EQ(popup.originScale, engine::Vec3::One());
  popup.Close();
  EXPECT_FALSE(Shown(popup) || backdrop->activeSelf());
  popup.Close();  // already closed
  EXPECT_FALSE(Shown(popup));
}

TEST_F(PopupUITest, OpeningAgainWhileZoomingOutKeepsThePopupOpen) {
  PopupUI& popup = Zooming();
  popup.Open();
  // Completes the zoom in, since a Close before its end would be ignored.
  Advance(0.4);
  popup.Close();
  Advance(0.1);
  popup.Open();
  // Long enough for the abandoned zoom out to have ended; were it still running, it would hide the
  // popup here.
  Advance(0.5);
  EXPECT_TRUE(Shown(popup) && popup.canSelect && backdrop->activeSelf());
  EXPECT_EQ(popup.transform().localScale(), engine::Vec3::One());
}

}  // namespace
}  // namespace swarmbreak
