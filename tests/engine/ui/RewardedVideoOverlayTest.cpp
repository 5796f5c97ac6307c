/*
 * Follows a desktop rewarded video and the card drawn over it, from Show to the closing notice,
 * while the game clock is stopped. The fixture loads and shows the video, and Heard records what
 * the listener is told, so each test can compare the exact order of notices. Time is moved on with
 * Advance and the close button is pressed through real pointer events. The tests cover an early
 * close, a full watch, and whether presses reach the stick beneath the card.
 */
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/platform/DesktopRewardedVideo.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RewardedVideoOverlay.h"
#include "tests/engine/ui/UiScreen.h"

namespace engine {
namespace {

// What the game hears of its videos, in order.
class Heard : public RewardedVideoListener {
 public:
  void OnVideoLoaded(const std::string&) override { notices.push_back("loaded"); }
  void OnRewardEarned(const std::string&) override { notices.push_back("earned"); }
  void OnVideoClosed(const std::string&, bool earned) override {
    notices.push_back(earned ? "closed with reward" : "closed without reward");
  }
  std::vector<std::string> notices;
};

// A five-second desktop video shown over a paused game.
class VideoOverlay : public testing::UiScreen {
 protected:
  VideoOverlay() {
    video.AddListener(&heard);
    overlay.Play(video);
    video.Load("revive");
    Frames(1);
    // Drops the notice from loading, so that the tests see just what follows Show.
    heard.notices.clear();
    world.clock().timeScale = 0;
    pausedAt = world.clock().time;
    video.Show("revive");
  }
  // Gives an empty text when there is no label, so a search in it fails the test instead of
  // crashing.
  std::string Countdown() const { return overlay.countdownLabel() ? overlay.countdownLabel()->text : ""; }
  void TapClose() {
    ASSERT_NE(overlay.closeButton(), nullptr);
    const Canvas* canvas = overlay.closeButton()->entity().GetComponentInParent<Canvas>();
    ASSERT_NE(canvas, nullptr);
    // The button's rectangle is in canvas units while pointer events are in screen pixels, hence
    // the conversion.
    Tap(canvas->CanvasToScreen(overlay.closeButton()->rectTransform()->canvasRect().center()));
  }

  DesktopRewardedVideo video{5.0f};
  Heard heard;
  double pausedAt = 0;
  RewardedVideoOverlay& overlay = world.System<RewardedVideoOverlay>();
};

TEST_F(VideoOverlay, CountsDownOnRealTimeWhileTheGameIsPaused) {
  Advance(2.0);
  EXPECT_TRUE(overlay.isShown());
  EXPECT_NEAR(video.SecondsLeft(), 3.0f, 0.05f);
  EXPECT_NE(Countdown().find("3 s"), std::string::npos) << Countdown();
  EXPECT_EQ(world.clock().time, pausedAt) << "the game itself stood still";
  EXPECT_TRUE(heard.notices.empty());
}

TEST_F(VideoOverlay, ClosingEarlyEarnsNothingAndTakesTheCardAway) {
  Advance(2.0);
  TapClose();
  EXPECT_EQ(heard.notices, std::vector<std::string>{"closed without reward"});
  EXPECT_FALSE(video.IsShowing());
  Frames(1);
  EXPECT_FALSE(overlay.isShown());
  // 2 + 6 seconds goes past the video's five, so a reward still pending after the close would show
  // up here.
  Advance(6.0);
  EXPECT_EQ(heard.notices.size(), 1u);
}

TEST_F(VideoOverlay, WatchingToTheEndEarnsOnceThenClosesByItself) {
  Advance(5.1);
  EXPECT_EQ(heard.notices, std::vector<std::string>{"earned"});
  EXPECT_TRUE(overlay.isShown());
  EXPECT_NE(Countdown().find("Reward earned"), std::string::npos) << Countdown();
  EXPECT_FALSE(overlay.closeButton()->entity().activeSelf()) << "nothing left to close early";

  // The earned card stays up for the hold time, and the closing notice comes at its end without a
  // tap.
  Advance(RewardedVideoOverlay::kEarnedHoldSeconds + 0.1);
  EXPECT_EQ(heard.notices, (std::vector<std::string>{"earned", "closed with reward"}));
  EXPECT_FALSE(overlay.isShown());
  Advance(3.0);
  EXPECT_EQ(heard.notices.size(), 2u);
}

TEST_F(VideoOverlay, TheBackdropKeepsPressesFromTheGame) {
  Frames(1);
  // The next test presses this same point and does take the stick, so it is the backdrop that
  // keeps it free here.
  Send(InputEventType::PointerDown, {225, 800});
  Frames(5);
  EXPECT_EQ(stick.axes().x, 0);
  EXPECT_EQ(stick.axes().y, 0);
  EXPECT_FALSE(stick.isHeld());
}

// Once the reward is earned the game has it: what the reward opened (fresh
// offers, a revived hero) takes presses while the card says so and goes.
TEST_F(VideoOverlay, AnEarnedCardNoLongerKeepsPressesFromTheGame) {
  Advance(5.1);
  ASSERT_TRUE(overlay.isShown());
  Send(InputEventType::PointerDown, {225, 800});
  Frames(1);
  EXPECT_TRUE(stick.isHeld());
}

}  // namespace
}  // namespace engine
