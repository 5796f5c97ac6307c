/*
 * Checks how a button shares the screen with the joystick and with other UI: who gets a press,
 * when it counts as a click, and how the button looks meanwhile. The fixture places one button in
 * a canvas, and tests send pointer events in screen pixels, then read the click counter, the tint
 * and the joystick state. A press the UI takes is marked as claimed on the input, and the joystick
 * then stays idle for that finger.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "tests/engine/ui/UiScreen.h"

namespace engine {
namespace {

// A pause button in the lower-right corner, inside the joystick's area.
class ButtonPress : public testing::UiScreen {
 protected:
  ButtonPress() {
    Canvas& canvas = MakeCanvas();
    // Anchor and pivot are both the lower-right corner, so in canvas units the button spans x 830
    // to 1030 and y 50 to 250. Its centre is (930, 150).
    pause = Rect("Pause", canvas.entity(), {1, 0}, {-50, 50}, {200, 200}, {1, 0}).entity().AddComponent<Button>();
    pause->entity().AddComponent<Image>();
    pause->AddListener([this] { ++clicks; });
    // Runs one frame on the finished canvas before a test sends input.
    Frames(1);
  }
  // The button's centre on the 450 x 900 screen: canvas (930, 150).
  const Vec2 onButton{930 * 450.0f / 1080, 900 - 150 * 450.0f / 1080};
  const Vec2 offButton{150, 700};
  Button* pause = nullptr;
  int clicks = 0;
};

TEST_F(ButtonPress, TakesThePressBeforeTheJoystick) {
  Send(InputEventType::PointerDown, onButton);
  EXPECT_TRUE(input.pointerClaimed());
  EXPECT_TRUE(pause->isPressed());
  // The button is 200 * 450 / 1080, about 83 pixels wide, so 60 pixels from the centre is outside
  // it. The finger still belongs to the button, and the joystick must not pick it up.
  Send(InputEventType::PointerMove, onButton + Vec2{-60, 0});
  EXPECT_FALSE(stick.isHeld());
  EXPECT_EQ(stick.axes(), Vec2(0, 0));
  Send(InputEventType::PointerUp, onButton + Vec2{-60, 0});
  EXPECT_EQ(clicks, 0) << "lifted off the button";

  Tap(onButton);
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(stick.isHeld());
}

TEST_F(ButtonPress, AFingerSlidingOffLeavesTheButtonLookingAtRestUntilItComesBack) {
  Send(InputEventType::PointerDown, onButton);
  EXPECT_EQ(pause->SubtreeTint(), pause->pressedTint);
  Send(InputEventType::PointerMove, offButton);
  EXPECT_EQ(pause->SubtreeTint(), Color::White()) << "not greyed as if it were disabled";
  // Sliding back restores the pressed look, and lifting there still counts as a click.
  Send(InputEventType::PointerMove, onButton);
  EXPECT_EQ(pause->SubtreeTint(), pause->pressedTint);
  Send(InputEventType::PointerUp, onButton);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(pause->SubtreeTint(), Color::White());
}

TEST_F(ButtonPress, APressElsewhereReachesTheJoystick) {
  Send(InputEventType::PointerDown, offButton);
  EXPECT_FALSE(input.pointerClaimed());
  // Shows that the joystick does respond to a finger the button did not take, which gives the idle
  // checks in the other tests their meaning.
  Send(InputEventType::PointerMove, offButton + Vec2{50, 0});
  EXPECT_TRUE(stick.isHeld());
  EXPECT_NEAR(stick.Horizontal(), 1, 1e-4);
  Send(InputEventType::PointerUp, offButton);
  EXPECT_EQ(clicks, 0);
}

// A disabled button still absorbs the press; otherwise tapping it would move the joystick
// underneath.
TEST_F(ButtonPress, ADisabledButtonIgnoresTapsButStillCoversTheJoystick) {
  pause->interactable = false;
  Tap(onButton);
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(pause->isPressed());
  EXPECT_FALSE(stick.isHeld());
  EXPECT_EQ(pause->SubtreeTint(), pause->disabledTint);
}

TEST_F(ButtonPress, TheLastDrawnOfOverlappingButtonsTakesThePress) {
  // A popup over the corner with its own button at the same place.
  Canvas& canvas = *pause->entity().transform().parent()->entity().GetComponent<Canvas>();
  // Anchored in the same corner and 500 units square, it covers the button's centre. It is created
  // later under the same canvas, so it is drawn on top.
  RectTransform& popup = Rect("Popup", canvas.entity(), {1, 0}, {0, 0}, {500, 500}, {1, 0});
  Button* close = popup.entity().AddComponent<Button>();
  popup.entity().AddComponent<Image>();
  int closes = 0;
  close->AddListener([&] { ++closes; });
  Tap(onButton);
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(clicks, 0);

  // A label over the button takes no presses; an image without a button
  // blocks the press from the button below.
  popup.entity().SetActive(false);
  Rect("Caption", pause->entity(), {0.5f, 0.5f}, {0, 0}, {200, 200}).entity().AddComponent<Label>();
  Tap(onButton);
  EXPECT_EQ(clicks, 1);
  Rect("Cover", canvas.entity(), {1, 0}, {0, 0}, {500, 500}, {1, 0}).entity().AddComponent<Image>();
  Tap(onButton);
  // Still 1 from the tap through the caption: the cover took this press.
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(stick.isHeld());
}

TEST_F(ButtonPress, PressPunchesTheScaleOnRealTimeAndSettlesBack) {
  // Game time stands still, so a punch that followed it would leave the scale unchanged.
  world.clock().timeScale = 0;
  Send(InputEventType::PointerDown, onButton);
  Frames(3);
  EXPECT_NE(pause->transform().localScale(), Vec3::One()) << "punches while the game is paused";
  Send(InputEventType::PointerUp, onButton);
  Advance(0.5);
  EXPECT_EQ(pause->transform().localScale(), Vec3::One());
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace engine
