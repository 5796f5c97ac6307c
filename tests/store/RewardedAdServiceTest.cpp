/*
 * Plays the rewarded video service against scripted videos, one world frame at a time. The fixture
 * hands its scripted source to the service through a static hook, creates the service on an entity
 * and steps once so that its first video can load. A test then sets the outcome, asks for a show
 * under an id, steps, and reads what the listeners were paid. The last test needs no world: it
 * drives the notice object alone.
 */
#include "store/RewardedAdService.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Entity.h"
#include "engine/platform/ScriptedRewardedVideo.h"
#include "tests/support/TestWorld.h"

namespace swarmbreak {
namespace {

class RewardedAdServiceTest : public engine::testing::TestWorld {
 protected:
  // The hook holds a bare pointer to a member of this fixture, so the destructor clears it before
  // that member goes.
  RewardedAdServiceTest() { RewardedAdService::UseVideos(&videos); }
  ~RewardedAdServiceTest() override { RewardedAdService::UseVideos(nullptr); }

  RewardedAdService& StartService() {
    service = world.CreateEntity("Ads")->AddComponent<RewardedAdService>();
    Step();
    return *service;
  }
  // A frame of the game with the platform's notices handed over.
  void Step() {
    Frames(1);
    // The world runs first and the platform second, so what a frame asks of the platform can be
    // answered within the same step.
    videos.Update(1.0f / 60.0f);
  }
  void Listen(const void* owner, int ownId, std::vector<int>& paid) {
    // The vector is held by reference and must outlive the listener. The owner pointer is the key
    // that Remove() takes later.
    service->collectRewards.Add(owner, [ownId, &paid](int id) {
      if (id == ownId) paid.push_back(id);
    });
  }

  engine::ScriptedRewardedVideo videos;
  RewardedAdService* service = nullptr;
};

TEST_F(RewardedAdServiceTest, KeepsOneVideoReadyAndPaysTheIdItWasShownFor) {
  StartService();
  ASSERT_TRUE(service->HasVideo());
  std::vector<int> heard;
  service->collectRewards.Add(this, [&](int id) { heard.push_back(id); });

  service->ShowRewardedAd(4);
  EXPECT_FALSE(service->HasVideo());
  Step();
  EXPECT_EQ(heard, std::vector<int>{4});
  Step();
  EXPECT_TRUE(service->HasVideo()) << "the next video is loaded after a reward";
}

TEST_F(RewardedAdServiceTest, EachListenerActsOnItsOwnIdOnly) {
  StartService();
  std::vector<int> revive, triple;
  int reviver = 0, result = 0;
  Listen(&reviver, 6, revive);
  Listen(&result, 4, triple);

  service->ShowRewardedAd(6);
  Step();
  EXPECT_EQ(revive, std::vector<int>{6});
  EXPECT_TRUE(triple.empty());

  service->collectRewards.Remove(&reviver);
  Step();
  service->ShowRewardedAd(6);
  Step();
  EXPECT_EQ(revive.size(), 1u) << "a listener that left hears nothing more";
}

TEST_F(RewardedAdServiceTest, AShowWithoutAVideoOnlyLoadsOne) {
  // Set before the service starts, because its first load happens in the step that StartService()
  // takes.
  videos.SetOutcome(engine::VideoOutcome::NoFill);
  StartService();
  EXPECT_FALSE(service->HasVideo());
  std::vector<int> heard;
  service->collectRewards.Add(this, [&](int id) { heard.push_back(id); });

  videos.SetOutcome(engine::VideoOutcome::Earn);
  service->ShowRewardedAd(3);
  Step();
  EXPECT_TRUE(heard.empty()) << "nothing is shown while the video loads";
  EXPECT_TRUE(service->HasVideo());

  service->ShowRewardedAd(3);
  Step();
  EXPECT_EQ(heard, std::vector<int>{3});
}

TEST_F(RewardedAdServiceTest, AVideoNotWatchedToTheEndPaysNothingAndTheNextLoads) {
  for (engine::VideoOutcome outcome : {engine::VideoOutcome::CloseEarly, engine::VideoOutcome::FailToShow}) {
    SCOPED_TRACE(static_cast<int>(outcome));
    videos.SetOutcome(outcome);
    StartService();
    std::vector<int> heard;
    service->collectRewards.Add(this, [&](int id) { heard.push_back(id); });
    service->ShowRewardedAd(5);
    Step();
    // The first step brings the end of the show, the second gives the next video time to load.
    Step();
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(service->HasVideo()) << "a spent video does not block the next one";
    world.Destroy(&service->entity());
    // A frame for the destroyed service to go before the next outcome starts a new one in the same
    // world.
    Step();
  }
}

TEST(RewardNoticeTest, AListenerTakenAwayMidNoticeIsNotTold) {
  RewardNotice notice;
  int first = 0, second = 0;
  int heardSecond = 0;
  // The order of adding matters: the first listener must run before the second to take it away
  // while the notice is still going round.
  notice.Add(&first, [&](int) { notice.Remove(&second); });
  notice.Add(&second, [&](int) { ++heardSecond; });
  notice(1);
  EXPECT_EQ(heardSecond, 0) << "a listener taken away mid-notice is not told";
}

}  // namespace
}  // namespace swarmbreak
