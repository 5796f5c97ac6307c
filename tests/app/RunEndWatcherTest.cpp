/*
 * Checks when a finished run is reported and what its summary holds. The fixture starts a run
 * manager and a watcher whose callback stores each summary in a list, then tests post run events
 * and advance time. Posting also freezes game time, so a summary can arrive only if the watcher's
 * delay ignores the time scale. An unanswered death must report nothing, while a real end must
 * report exactly once.
 */
#include "app/RunEndWatcher.h"

#include <gtest/gtest.h>

#include <vector>

#include "battle/InGameManager.h"
#include "battle/SkillDamageTally.h"
#include "common/EventDispatcher.h"
#include "common/GameConfigData.h"
#include "engine/core/Clock.h"
#include "engine/platform/ManualWallClock.h"
#include "engine/storage/MemoryStore.h"
#include "progression/GameData.h"
#include "progression/GameDynamicData.h"
#include "tests/support/TestWorld.h"

namespace swarmbreak {
namespace {

// A run manager on the shipped content with a profile in memory, and the
// watcher recording what it is told.
class RunEnd : public engine::testing::TestWorld {
 protected:
  RunEnd() {
    GameConfigData::Reset();
    GameData::Reset();
    GameData::UseSources({&store, &clock, SWARMBREAK_CONTENT_DIR});
    GameDynamicData::SelectChapterLevel = 1;
    run = world.CreateEntity("Run")->AddComponent<InGameManager>();
    world.CreateEntity("Watcher")->AddComponent<RunEndWatcher>([this](const RunSummary& s) { told.push_back(s); });
    // The run starts up in this frame, before the counters below are set, so its start cannot
    // overwrite them.
    Frames(1);
    run->TotalTimePlay = 123.4f;
    GameDynamicData::KillCount = 57;
    GameDynamicData::GoldReceived = 21;
  }
  ~RunEnd() override {
    // The time scale is global, so a scale left at 0 would freeze the tests that follow.
    engine::Time::SetTimeScale(1);
    GameData::UseSources({});
  }

  // The end screens stop the game clock when the run ends.
  void Post(EventID id) {
    EventDispatcher::Instance().PostEvent(nullptr, id);
    engine::Time::SetTimeScale(0);
  }

  engine::MemoryStore store;
  engine::ManualWallClock clock{1'750'000'000'000};
  InGameManager* run = nullptr;
  std::vector<RunSummary> told;
};

TEST_F(RunEnd, ADeathLeftToTheReviveOfferIsNotTheEnd) {
  Post(EventID::CHARACTER_DIE);
  // Well beyond the delay, as one second is enough for a real end to be reported below.
  Advance(3);
  EXPECT_TRUE(told.empty());
}

TEST_F(RunEnd, TheSummaryGivesWhatEachForcedSkillDealtThisRun) {
  // Yoyo is forced but deals nothing, which shows that an idle forced skill is still listed, with
  // 0.
  GameDynamicData::ForcedSkills = {SkillName::SHOTGUN, SkillName::YOYO};
  SkillDamageTally::Add(SkillName::SHOTGUN, 480);
  SkillDamageTally::Add(SkillName::SHOTGUN, 20);
  SkillDamageTally::Add(SkillName::SHOTGUN_S, 9000);  // the shotgun evolved
  SkillDamageTally::Add(SkillName::PISTOL, 75);       // learnt in the run, not forced
  Post(EventID::CAMPAIGN_FINISH);
  Advance(1);
  // Cleared before the assertion, which returns early on failure and would leave the forced skills
  // set for later tests.
  GameDynamicData::ForcedSkills.clear();
  ASSERT_EQ(told.size(), 1u);
  // The two shotgun hits add up to 480 + 20 = 500. The evolved form has its own entry right after
  // its base skill, though only the base was forced, and the pistol is left out.
  const std::vector<std::pair<SkillName, long long>> expected{
      {SkillName::SHOTGUN, 500}, {SkillName::SHOTGUN_S, 9000}, {SkillName::YOYO, 0}};
  EXPECT_EQ(told[0].forcedSkillDamage, expected);
  // A new run counts from nothing.
  world.CreateEntity("NextRun")->AddComponent<InGameManager>();
  Frames(1);
  EXPECT_EQ(SkillDamageTally::Of(SkillName::SHOTGUN), 0);
}

// The run's two ends, and whether the hero survived it.
class RunEndsWith : public RunEnd, public ::testing::WithParamInterface<std::pair<EventID, bool>> {};

TEST_P(RunEndsWith, TheEndIsToldOnceAMomentLaterWithTheRunsCounters) {
  const auto [end, survived] = GetParam();
  // A death followed by a revive must not end the run; it only raises the revive count to 1.
  Post(EventID::CHARACTER_DIE);
  Post(EventID::CHARACTER_REVIVE);
  Post(end);
  Advance(RunEndWatcher::kHandOverSeconds * 0.5);
  EXPECT_TRUE(told.empty()) << "told before the rewards are in";
  // Brings the wait to one and a half times the delay, so the summary is due by now.
  Advance(RunEndWatcher::kHandOverSeconds);
  // Further end events after the report must not add a second summary or change the first one's
  // outcome.
  Post(EventID::GAME_OVER);
  Post(EventID::CAMPAIGN_FINISH);
  Advance(1);
  ASSERT_EQ(told.size(), 1u);
  const RunSummary& s = told[0];
  EXPECT_EQ(s.survived, survived);
  EXPECT_FLOAT_EQ(s.seconds, 123.4f);
  EXPECT_EQ(s.kills, 57);
  EXPECT_EQ(s.gold, 21);
  EXPECT_EQ(s.revives, 1);
}

// The second value is the expected survival flag: a game over means the hero died, a finished
// campaign that he lived.
INSTANTIATE_TEST_SUITE_P(Ends, RunEndsWith,
                         ::testing::Values(std::pair{EventID::GAME_OVER, false},
                                           std::pair{EventID::CAMPAIGN_FINISH, true}));

}  // namespace
}  // namespace swarmbreak
