/*
 * Drives the scripted and the desktop rewarded video services through loading, showing and
 * closing, and compares the notices their listeners receive. The recording listener turns each
 * callback into a line of text, so a whole run is checked as one ordered list. Requests such as
 * Load and Show take effect for listeners at a later Update, which is why the tests pump between
 * steps. On the desktop service the seconds passed to Update also run down the video being shown.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/DesktopRewardedVideo.h"
#include "engine/platform/ScriptedRewardedVideo.h"

namespace engine {
namespace {
using Notices = std::vector<std::string>;

// Writes down every notice, in order.
class RecordingListener : public RewardedVideoListener {
 public:
  void OnVideoServiceReady() override { notices.push_back("ready"); }
  void OnVideoLoaded(const std::string& unit) override { notices.push_back("loaded " + unit); }
  void OnVideoFailedToLoad(const std::string& unit, const std::string& error) override {
    notices.push_back("load failed " + unit + ": " + error);
  }
  void OnVideoFailedToShow(const std::string& unit, const std::string& error) override {
    notices.push_back("show failed " + unit + ": " + error);
  }
  void OnRewardEarned(const std::string& unit) override { notices.push_back("earned " + unit); }
  void OnVideoClosed(const std::string& unit, bool earned) override {
    notices.push_back(std::string(earned ? "closed earned " : "closed empty ") + unit);
    // Runs after the notice is written down, so the hook may call back into the service while it
    // is still delivering. An empty hook is skipped.
    if (onClosed) onClosed();
  }
  Notices notices;
  std::function<void()> onClosed;
};

TEST(ScriptedRewardedVideo, EachOutcomeGivesItsNoticesInOrderAndOnlyFromUpdate) {
  struct Case {
    VideoOutcome outcome;
    Notices expected;
  };
  // FailToShow loads normally and fails on showing, while NoFill never has a video, so its Show
  // fails with a different error.
  const Case cases[] = {
      {VideoOutcome::Earn, {"ready", "loaded revive", "earned revive", "closed earned revive"}},
      {VideoOutcome::CloseEarly, {"ready", "loaded revive", "closed empty revive"}},
      {VideoOutcome::FailToShow, {"ready", "loaded revive", "show failed revive: show failed"}},
      {VideoOutcome::NoFill, {"ready", "load failed revive: no fill", "show failed revive: no video loaded"}},
  };
  for (const auto& c : cases) {
    ScriptedRewardedVideo videos(c.outcome);
    RecordingListener listener;
    videos.AddListener(&listener);
    videos.Initialize();
    videos.Load("revive");
    EXPECT_FALSE(videos.IsLoaded("revive")) << "loading takes until the next pump";
    EXPECT_TRUE(listener.notices.empty());
    videos.Update(0.016f);
    EXPECT_EQ(videos.IsLoaded("revive"), c.outcome != VideoOutcome::NoFill);
    // Two notices have arrived by now in each case, ready and the result of loading. The count
    // must still be two after Show returns.
    size_t beforeShow = listener.notices.size();
    videos.Show("revive");
    EXPECT_EQ(listener.notices.size(), beforeShow) << "nothing is delivered inside Show";
    EXPECT_FALSE(videos.IsLoaded("revive")) << "showing uses the video up";
    videos.Update(0.016f);
    EXPECT_EQ(listener.notices, c.expected);
  }
}

TEST(ScriptedRewardedVideo, LoadingFromInsideANoticeWaitsForTheNextUpdate) {
  ScriptedRewardedVideo videos;
  RecordingListener listener;
  // The hook asks for the next video from inside the close notice, that is, in the middle of an
  // Update.
  listener.onClosed = [&] { videos.Load("revive"); };
  videos.AddListener(&listener);
  videos.Load("revive");
  videos.Update(0);
  videos.Show("revive");
  videos.Update(0);
  // The load asked for during this Update is not answered within it; otherwise a second "loaded
  // revive" would end the list. There is no "ready" because Initialize was not called.
  EXPECT_EQ(listener.notices, (Notices{"loaded revive", "earned revive", "closed earned revive"}));
  videos.Update(0);
  EXPECT_EQ(listener.notices.back(), "loaded revive");
  EXPECT_TRUE(videos.IsLoaded("revive"));
}

TEST(RewardedVideoService, EveryListenerHearsEachNoticeUntilItIsRemoved) {
  ScriptedRewardedVideo videos;
  RecordingListener revive, chest, late;
  videos.AddListener(&revive);
  videos.AddListener(&chest);
  videos.AddListener(&chest);  // counts once
  videos.Load("revive");
  videos.Update(0);
  EXPECT_EQ(revive.notices, Notices{"loaded revive"});
  EXPECT_EQ(chest.notices, Notices{"loaded revive"});

  // The first listener's reaction takes the second away and brings a third.
  revive.onClosed = [&] {
    // Both calls change the listener list while the close notice is being handed round, so
    // delivery must cope with entries leaving and joining midway.
    videos.RemoveListener(&chest);
    videos.AddListener(&late);
  };
  videos.Show("revive");
  videos.Update(0);
  EXPECT_EQ(revive.notices.back(), "closed earned revive");
  EXPECT_EQ(chest.notices, (Notices{"loaded revive", "earned revive"})) << "taken away before its close notice";
  EXPECT_TRUE(late.notices.empty()) << "joined after the notice was sent";
  EXPECT_TRUE(videos.HasListener(&late));
  EXPECT_FALSE(videos.HasListener(&chest));
}

TEST(RewardedVideoService, AVideoLoadsWhetherOrNotAnyoneListens) {
  ScriptedRewardedVideo scripted;
  DesktopRewardedVideo desktop;
  // Goes through the base class, so both services are held to the same rule: loading must not
  // depend on having a listener.
  for (RewardedVideoService* videos : {static_cast<RewardedVideoService*>(&scripted),
                                       static_cast<RewardedVideoService*>(&desktop)}) {
    videos->Load("chest");
    videos->Update(0);
    EXPECT_TRUE(videos->IsLoaded("chest"));
  }
}

TEST(ScriptedRewardedVideo, OutcomesAreNamedForTheCommandLine) {
  EXPECT_EQ(ScriptedRewardedVideo::OutcomeNamed("no-fill"), VideoOutcome::NoFill);
  EXPECT_EQ(ScriptedRewardedVideo::OutcomeNamed("close-early"), VideoOutcome::CloseEarly);
  // An unknown name gives no outcome rather than falling back to a default, so the caller can tell
  // a misspelt option.
  EXPECT_EQ(ScriptedRewardedVideo::OutcomeNamed("maybe"), std::nullopt);
}

class DesktopRewardedVideoTest : public ::testing::Test {
 protected:
  // Leaves each test with a video on the screen and an empty record. The Update between Load and
  // Show is needed for the video to be loaded, and the clearing drops its "loaded chest" notice.
  void SetUp() override {
    videos_.AddListener(&listener_);
    videos_.Load("chest");
    videos_.Update(0);
    listener_.notices.clear();
    videos_.Show("chest");
  }
  // The argument is the length of the video in seconds: after an Update of 2 there are 3 left.
  DesktopRewardedVideo videos_{5.0f};
  RecordingListener listener_;
};

TEST_F(DesktopRewardedVideoTest, ClosingBeforeTheEndEarnsNothing) {
  videos_.Update(2.0f);
  EXPECT_TRUE(videos_.IsShowing());
  EXPECT_FLOAT_EQ(videos_.SecondsLeft(), 3.0f);
  videos_.Close();
  EXPECT_FALSE(videos_.IsShowing());
  // Delivers the close notice. The 10 seconds exceed the 3 that were left, but time after closing
  // must not earn the reward.
  videos_.Update(10.0f);
  EXPECT_EQ(listener_.notices, (Notices{"closed empty chest"}));
}

TEST_F(DesktopRewardedVideoTest, WatchingToTheEndEarnsThenThePlayerCloses) {
  // 300 frames make 5 seconds; the ten extra ones, about 5.17 seconds in all, cover rounding in
  // the sum and run past the end.
  for (int frame = 0; frame < 310; ++frame) videos_.Update(1.0f / 60.0f);
  EXPECT_TRUE(videos_.HasFinished());
  EXPECT_EQ(videos_.SecondsLeft(), 0.0f);
  // The reward comes when the video ends, while the close notice waits for the player to close it.
  EXPECT_EQ(listener_.notices, (Notices{"earned chest"}));
  // A second Show during a video is refused without disturbing the first, and its failure is
  // delivered ahead of the close notice because it was asked for earlier.
  videos_.Show("chest");
  videos_.Close();
  videos_.Update(0);
  EXPECT_EQ(listener_.notices, (Notices{"earned chest", "show failed chest: another video is showing", "closed earned chest"}));
  EXPECT_FALSE(videos_.IsLoaded("chest"));
}

}  // namespace
}  // namespace engine
