/*
 * Drives Input and a floating on-screen joystick with queued events, one world frame at a time,
 * and checks the resulting axes. Events take effect in the next frame, where a system such as
 * PauseButton can claim the pointer before the stick reads it. Screen y grows downwards while the
 * stick's vertical axis points up, so the expected signs are flipped.
 */
#include "engine/input/Input.h"
#include "engine/input/VirtualJoysticks.h"
#include "tests/support/TestWorld.h"

namespace engine {
namespace {

// A pause button at the bottom right that takes presses for itself, as the
// UI does before the joystick reads the pointer.
class PauseButton : public WorldSystem {
 public:
  explicit PauseButton(World& world) : input_(world.System<Input>()) {}
  int order() const override { return InputOrder::PointerClaims; }
  void BeforeUpdate() override {
    Vec2 p = input_.pressPosition();
    // pointerDown holds for the frame of the press only, so dragging into this corner later does
    // not claim the pointer. The corner is measured on the fixture's 400 by 800 screen.
    if (input_.pointerDown() && p.x > 340 && p.y > 740) input_.ClaimPointer();
    if (claimNow) input_.ClaimPointer();
  }
  // Lets a test claim the pointer in the middle of a drag, wherever the press began.
  bool claimNow = false;

 private:
  Input& input_;
};

class JoystickInput : public testing::TestWorld {
 protected:
  JoystickInput() {
    // The stick's area is a share of the screen height, so the size has to be known before the
    // first press.
    input.Queue({InputEventType::ScreenSize, 400, 800});
    world.Frame(1.0 / 60);
  }
  // Runs a frame for each event, so consecutive calls are seen in separate frames; events meant
  // for one frame must be queued directly.
  void Send(InputEventType type, float x, float y) {
    input.Queue({type, x, y});
    world.Frame(1.0 / 60);
  }
  void Key(InputEventType type, SDL_Scancode key) {
    input.Queue({type, 0, 0, key});
    world.Frame(1.0 / 60);
  }
  void ExpectAxes(Vec2 expected) {
    EXPECT_NEAR(stick.Horizontal(), expected.x, 1e-4);
    EXPECT_NEAR(stick.Vertical(), expected.y, 1e-4);
  }

  Input& input = world.System<Input>();
  VirtualJoysticks& sticks = world.System<VirtualJoysticks>();
  // With areaTop at 0.3 of 800, the area starts at y = 240: a press at 600 takes the stick and one
  // at 200 does not. Members initialise in order, so sticks must stay above this line.
  Joystick& stick = sticks.Add("Movement", {.radius = 50, .areaTop = 0.3f, .keyboard = true});
};

TEST_F(JoystickInput, FloatsToThePressAndFollowsTheDragWithinItsRadius) {
  EXPECT_EQ(Joystick::Get("Movement"), &stick);
  Send(InputEventType::PointerDown, 200, 600);
  EXPECT_TRUE(stick.isHeld());
  EXPECT_EQ(stick.basePosition(), Vec2(200, 600));
  ExpectAxes({0, 0});

  struct Case {
    Vec2 drag, axes;
  };
  // Axes are the drag divided by the radius of 50, with y flipped and the length held to 1: (-30,
  // 40) gives (-0.6, -0.8), and (0, -100) is cut to (0, 1).
  const Case cases[] = {
      {{25, 0}, {0.5f, 0}},
      {{0, -100}, {0, 1}},
      {{-30, 40}, {-0.6f, -0.8f}},
      {{300, 300}, {0.70711f, -0.70711f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "drag " << c.drag.x << "," << c.drag.y);
    // Drags are measured from the press point, not from the previous case, so the cases do not
    // build on each other.
    Send(InputEventType::PointerMove, 200 + c.drag.x, 600 + c.drag.y);
    ExpectAxes(c.axes);
    EXPECT_LE(Vec2::Distance(stick.knobPosition(), stick.basePosition()), 50.001f);
  }

  Send(InputEventType::PointerUp, 400, 900);
  EXPECT_FALSE(stick.isHeld());
  ExpectAxes({0, 0});
}

TEST_F(JoystickInput, PressesAboveTheStickAreaAreIgnoredUntilReleased) {
  // Where the press began decides: moving into the area afterwards does not take the stick.
  Send(InputEventType::PointerDown, 200, 200);
  Send(InputEventType::PointerMove, 200, 600);
  EXPECT_FALSE(stick.isHeld());
  ExpectAxes({0, 0});
}

TEST_F(JoystickInput, KeysSteerWithNormalisedDiagonalsWhileTheStickIsFree) {
  struct Case {
    std::vector<SDL_Scancode> keys;
    Vec2 axes;
  };
  const Case cases[] = {
      {{SDL_SCANCODE_W}, {0, 1}},
      {{SDL_SCANCODE_D, SDL_SCANCODE_S}, {0.70711f, -0.70711f}},
      {{SDL_SCANCODE_LEFT}, {-1, 0}},
      {{SDL_SCANCODE_UP, SDL_SCANCODE_RIGHT}, {0.70711f, 0.70711f}},
      {{SDL_SCANCODE_A, SDL_SCANCODE_D}, {0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "keys " << c.keys.size() << " first " << c.keys[0]);
    // The keys go down in separate frames and stay down together, so a pair such as A and D is
    // held at once and cancels out.
    for (SDL_Scancode k : c.keys) Key(InputEventType::KeyDown, k);
    ExpectAxes(c.axes);
    for (SDL_Scancode k : c.keys) Key(InputEventType::KeyUp, k);
    ExpectAxes({0, 0});
  }

  // A held stick wins over the keys.
  Key(InputEventType::KeyDown, SDL_SCANCODE_W);
  Send(InputEventType::PointerDown, 200, 600);
  Send(InputEventType::PointerMove, 260, 600);
  // The drag of 60 is cut to the radius, and W adds nothing to the vertical axis.
  ExpectAxes({1, 0});
}

TEST_F(JoystickInput, APressClaimedByTheUiNeverMovesTheStick) {
  auto& button = world.System<PauseButton>();
  Send(InputEventType::PointerDown, 360, 760);
  // This point lies outside the button, yet the claim made at the press holds until the release.
  Send(InputEventType::PointerMove, 300, 700);
  EXPECT_TRUE(input.pointerClaimed());
  EXPECT_FALSE(stick.isHeld());
  ExpectAxes({0, 0});
  Send(InputEventType::PointerUp, 300, 700);

  // The next press is the stick's again, until the UI takes it mid-drag.
  Send(InputEventType::PointerDown, 200, 600);
  Send(InputEventType::PointerMove, 200, 650);
  ExpectAxes({0, -1});
  button.claimNow = true;
  Send(InputEventType::PointerMove, 250, 650);
  EXPECT_FALSE(stick.isHeld());
  ExpectAxes({0, 0});
}

TEST_F(JoystickInput, FrameFlagsLastOneFrameAndATapWithinAFrameIsSeen) {
  // Down and up arrive in one frame: both flags are set, the pointer does not count as held, and
  // the press position stays apart from the last one.
  input.Queue({InputEventType::PointerDown, 10, 20});
  input.Queue({InputEventType::PointerUp, 12, 22});
  input.Queue({InputEventType::KeyDown, 0, 0, SDL_SCANCODE_P});
  world.Frame(1.0 / 60);
  EXPECT_TRUE(input.pointerDown());
  EXPECT_TRUE(input.pointerUp());
  EXPECT_FALSE(input.pointerHeld());
  EXPECT_EQ(input.pressPosition(), Vec2(10, 20));
  EXPECT_EQ(input.pointerPosition(), Vec2(12, 22));
  EXPECT_TRUE(input.GetKeyDown(SDL_SCANCODE_P));
  EXPECT_FALSE(stick.isHeld());

  input.Queue({InputEventType::KeyDown, 0, 0, SDL_SCANCODE_P});  // key repeat
  world.Frame(1.0 / 60);
  EXPECT_FALSE(input.pointerDown());
  EXPECT_FALSE(input.pointerUp());
  EXPECT_FALSE(input.GetKeyDown(SDL_SCANCODE_P));
  EXPECT_TRUE(input.GetKey(SDL_SCANCODE_P));
}

}  // namespace
}  // namespace engine
