/*
 * The start-up component asks the video platform to initialise and logs the answer once. That
 * answer arrives only when the scripted videos are updated, so the tests can look at the time
 * before it, after it, or destroy the component in between.
 */
#include "store/InitializeAD.h"

#include <gtest/gtest.h>

#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/platform/ScriptedRewardedVideo.h"
#include "store/RewardedAdService.h"
#include "tests/support/TestWorld.h"

namespace swarmbreak {
namespace {

class InitializeADTest : public engine::testing::TestWorld {
 protected:
  InitializeADTest() { RewardedAdService::UseVideos(&videos); }
  // The service keeps a static pointer to the videos, which are destroyed with this fixture.
  ~InitializeADTest() override { RewardedAdService::UseVideos(nullptr); }
  void Step() {
    Frames(1);
    // The platform's answers are handed over here, after the frame in which they were asked for.
    videos.Update(1.0f / 60.0f);
  }
  engine::ScriptedRewardedVideo videos;
};

TEST_F(InitializeADTest, StartsTheVideosAtStartUpAndSaysSoOnce) {
  engine::LogCapture log;
  InitializeAD* start = world.CreateEntity("Start")->AddComponent<InitializeAD>();
  EXPECT_FALSE(log.Contains(InitializeAD::STR_INITIALISED)) << "the platform answers on the game's own pump";
  Step();
  EXPECT_EQ(log.Count(InitializeAD::STR_INITIALISED), 1);
  // Having heard its answer, the component stops listening, which is why a later start by another
  // component is not logged a second time.
  EXPECT_FALSE(videos.HasListener(start));

  // A screen's service starts the videos again later: that start is its own.
  world.CreateEntity("Ads")->AddComponent<RewardedAdService>();
  Step();
  Step();
  EXPECT_EQ(log.Count(InitializeAD::STR_INITIALISED), 1);
}

TEST_F(InitializeADTest, GoneBeforeTheAnswerItHearsNothing) {
  InitializeAD* start = world.CreateEntity("Start")->AddComponent<InitializeAD>();
  // The listener's address is taken while the component is alive, because converting the pointer
  // after its destruction would not be valid. Afterwards it serves only for the lookup.
  const engine::RewardedVideoListener* listener = start;
  world.DestroyImmediate(&start->entity());
  EXPECT_FALSE(videos.HasListener(listener));
  engine::LogCapture log;
  Step();
  EXPECT_FALSE(log.Contains(InitializeAD::STR_INITIALISED));
}

}  // namespace
}  // namespace swarmbreak
