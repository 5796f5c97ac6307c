/*
 * A single video placement is taken through loading, showing, paying and loading again, with a
 * scripted platform that answers only when it is updated. Step plays a game frame and then hands
 * over those answers, so what a test may expect depends on how many steps have passed. The outcome
 * set on the videos decides how the next load or showing ends, and the paid counter records each
 * reward.
 */
#include "store/RewardAd.h"

#include <gtest/gtest.h>

#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/platform/ScriptedRewardedVideo.h"
#include "store/RewardedAdService.h"
#include "tests/support/TestWorld.h"

namespace swarmbreak {
namespace {

class RewardAdTest : public engine::testing::TestWorld {
 protected:
  RewardAdTest() { RewardedAdService::UseVideos(&videos); }
  ~RewardAdTest() override { RewardedAdService::UseVideos(nullptr); }

  RewardAd& MakeAd() {
    ad = world.CreateEntity("Video")->AddComponent<RewardAd>();
    // The reward callback is in place before the first step, so no notice can arrive without it.
    ad->CollectRewards = [this] { ++paid; };
    Step();
    return *ad;
  }
  // A frame of the game with the platform's notices handed over.
  void Step() {
    Frames(1);
    videos.Update(1.0f / 60.0f);
  }

  engine::ScriptedRewardedVideo videos;
  RewardAd* ad = nullptr;
  int paid = 0;
};

TEST_F(RewardAdTest, LoadsAsItIsMadeAndPaysAWatchedVideoThenLoadsTheNext) {
  engine::LogCapture log;
  MakeAd();
  ASSERT_TRUE(ad->HasVideo());
  EXPECT_TRUE(log.Contains(std::string(RewardAd::STR_LOADED) + ad->adUnitId));

  ad->ShowRewardedAd();
  EXPECT_TRUE(log.Contains(RewardAd::STR_SHOWING));
  Step();
  EXPECT_EQ(paid, 1);
  EXPECT_TRUE(log.Contains(RewardAd::STR_DESTROYING)) << "closing the video destroys it";
  // The first step closed the watched video and paid for it. The load that followed is answered
  // only in this one.
  Step();
  EXPECT_TRUE(ad->HasVideo()) << "and the next one is loaded";
}

TEST_F(RewardAdTest, AVideoNotWatchedToTheEndPaysNothingAndTheNextLoads) {
  for (engine::VideoOutcome outcome : {engine::VideoOutcome::CloseEarly, engine::VideoOutcome::FailToShow}) {
    SCOPED_TRACE(static_cast<int>(outcome));
    // The outcome is set before the ad is made, and it still lets the video load: only the showing
    // goes wrong.
    videos.SetOutcome(outcome);
    MakeAd();
    paid = 0;
    ad->ShowRewardedAd();
    Step();
    Step();
    EXPECT_EQ(paid, 0);
    EXPECT_TRUE(ad->HasVideo());
    // The old ad is removed, and a step played, before the next round makes another, so only one
    // ad listens at a time.
    world.Destroy(&ad->entity());
    Step();
  }
}

TEST_F(RewardAdTest, WithoutAVideoItSaysSoAndShowsNothing) {
  // Loading begins as the component is made, so the refusal has to be arranged beforehand.
  videos.SetOutcome(engine::VideoOutcome::NoFill);
  engine::LogCapture log;
  MakeAd();
  EXPECT_FALSE(ad->HasVideo());
  EXPECT_TRUE(log.Contains(std::string(RewardAd::STR_LOAD_FAILED) + "no fill"));

  // From here a load would succeed, so the missing video at the end shows that none was asked for.
  videos.SetOutcome(engine::VideoOutcome::Earn);
  ad->ShowRewardedAd();
  Step();
  EXPECT_TRUE(log.Contains(RewardAd::STR_NOT_READY));
  EXPECT_EQ(paid, 0);
  EXPECT_FALSE(ad->HasVideo()) << "asking to show does not load";
}

// The battle's shared service and a video of its own in one scene: each
// hears of its own video, and a reward reaches only the one that showed it.
TEST_F(RewardAdTest, BesideTheSharedServiceBothHearTheirOwnVideos) {
  RewardedAdService* service = world.CreateEntity("Ads")->AddComponent<RewardedAdService>();
  int servicePaid = 0;
  // The fixture's address identifies the subscription, and the number passed with the reward is
  // ignored because only the count matters.
  service->collectRewards.Add(this, [&](int) { ++servicePaid; });
  MakeAd();
  Step();
  EXPECT_TRUE(service->HasVideo());
  EXPECT_TRUE(ad->HasVideo());

  service->ShowRewardedAd(6);
  Step();
  // Both components hear the same platform, so the counter that stays at its old value matters as
  // much as the one that rises.
  EXPECT_EQ(servicePaid, 1);
  EXPECT_EQ(paid, 0);
  ad->ShowRewardedAd();
  Step();
  EXPECT_EQ(servicePaid, 1);
  EXPECT_EQ(paid, 1);
}

}  // namespace
}  // namespace swarmbreak
