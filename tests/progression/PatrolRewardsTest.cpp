/*
 * Tests idle patrol rewards by moving a hand-set clock and claiming. A normal claim pays for the
 * whole minutes since the last one, refused under 10 and capped at 1000, while a quick patrol pays
 * for 600 minutes at the price of stamina. The timer behind normal claims is LastTimePatrolCollect
 * in the profile, in milliseconds, with -1 for a player who has not claimed yet.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "progression/GameDynamicData.h"
#include "progression/PatrolRewards.h"
#include "progression/PrefsKey.h"
#include "progression/StaticData.h"
#include "tests/progression/PlayerSaveDataFixture.h"

namespace swarmbreak::testing {
namespace {

using std::chrono::minutes;
using std::chrono::seconds;

// Two chapters at the default idle rates (100 gold and 30 experience a
// minute), the second one unlocked.
class PatrolRewardsTest : public ProfileTest {
 protected:
  PatrolRewardsTest() {
    const auto folder = content.Path() / "NewGameData" / "Chapters";
    std::filesystem::create_directories(folder);
    for (int level : {1, 2})
      std::ofstream(folder / (std::to_string(level) + ".json"))
          << R"({"kind": "ChapterLevelData", "level": )" << level << R"(, "timePlay": 600, "waves": []})";
    data = std::make_unique<StaticData>(content.Path());
    save = Load();
    save->BestChapterLevel = 2;
  }

  PatrolRewards Patrol() { return PatrolRewards(*save, *data); }
  // Gold a normal claim pays now, or -1 when it is refused.
  int64_t ClaimGold() {
    const int64_t before = save->GetNumber(Currency::GOLD);
    // The condition is evaluated before the balance is read again, so the difference is what this
    // claim paid.
    return Patrol().CollectPatrol(false) ? save->GetNumber(Currency::GOLD) - before : -1;
  }

  std::unique_ptr<StaticData> data;
  std::unique_ptr<PlayerSaveData> save;
};

TEST_F(PatrolRewardsTest, TheFirstClaimPaysItsBlockAndListsTheRewards) {
  EXPECT_TRUE(save->IsActivePatrol());
  EXPECT_TRUE(save->IsPatrolFull());
  const PatrolReward reward = Patrol().GetRewardPatrol(false);
  // With no earlier claim to count from, the reward is a block of 480 minutes: 48000 gold and
  // 14400 experience.
  EXPECT_EQ(reward.gold, 480 * 100);
  EXPECT_EQ(reward.exp, 480 * 30);
  EXPECT_EQ(reward.items, 1);
  EXPECT_EQ(reward.pieces, 5);
  const size_t bag = save->ListAcquired.size();
  EXPECT_EQ(ClaimGold(), 480 * 100);
  EXPECT_EQ(save->ListAcquired.size(), bag + 1);
  ASSERT_EQ(GameDynamicData::groupRewardPopupEquipData.size(), 3u);
  EXPECT_EQ(GameDynamicData::groupRewardPopupEquipData[0].text, "48K");
  // A second profile read from the store sees the new time, so the claim saved it by itself.
  EXPECT_EQ(Load()->LastTimePatrolCollect, clock.UtcMilliseconds());
}

TEST_F(PatrolRewardsTest, IdleTimeCountsInWholeMinutesUpToTheCap) {
  struct Case {
    std::chrono::milliseconds away;
    int64_t gold;  // -1: refused
  };
  // Seconds are dropped: 9:59 counts as 9 minutes and is refused, 10:01 pays for 10. Thirty hours
  // are 1800 minutes, but the cap pays for 1000.
  const Case cases[] = {{minutes(9) + seconds(59), -1},
                        {minutes(10) + seconds(1), 10 * 100},
                        {minutes(999) + seconds(59), 999 * 100},
                        {minutes(1000), 1000 * 100},
                        {std::chrono::hours(30), 1000 * 100}};
  for (const Case& c : cases) {
    // Restarts the timer at the current time, so no case inherits the refused minutes of the one
    // before.
    save->ResetPatrolTimming();
    clock.Advance(c.away);
    EXPECT_EQ(save->IsPatrolFull(), c.away >= minutes(1000)) << c.away.count();
    EXPECT_EQ(ClaimGold(), c.gold) << c.away.count();
  }
}

TEST_F(PatrolRewardsTest, AClockMovedBackGrantsNothing) {
  ASSERT_GT(ClaimGold(), 0);
  // Forwards, claimed there, then back to the true time.
  clock.Advance(std::chrono::hours(16));
  ASSERT_EQ(ClaimGold(), 960 * 100);
  // Now one hour after the first claim but 15 hours before the stored one; the negative span
  // counts as 0.
  clock.Advance(-std::chrono::hours(15));
  EXPECT_EQ(save->GetCurrentTimeReward(false), 0);
  EXPECT_FALSE(save->IsPatrolFull());
  EXPECT_EQ(ClaimGold(), -1);
  // Now 9 minutes past the claim made at hour 16, still under the minimum; two more make 11.
  clock.Advance(std::chrono::hours(15) + minutes(9));
  EXPECT_EQ(ClaimGold(), -1);
  clock.Advance(minutes(2));
  EXPECT_EQ(ClaimGold(), 11 * 100);
}

TEST_F(PatrolRewardsTest, QuickPatrolsCostStaminaStopAfterTheThirdAndLeaveTheTimerAlone) {
  save->AddCurrency(Currency::STAMINA, 100);
  const int64_t stamina = save->GetNumber(Currency::STAMINA);
  const int64_t gold = save->GetNumber(Currency::GOLD);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(Patrol().CollectPatrol(true));
  EXPECT_EQ(save->GetNumber(Currency::GOLD), gold + 3 * 600 * 100);
  EXPECT_FALSE(save->CanPatrol());
  EXPECT_FALSE(Patrol().CollectPatrol(true));
  EXPECT_EQ(save->QuickPatrolCount, 0);
  // 15 stamina for each of the three; the refused fourth costs nothing.
  EXPECT_EQ(save->GetNumber(Currency::STAMINA), stamina - 45);
  EXPECT_EQ(save->LastTimePatrolCollect, -1);
}

TEST_F(PatrolRewardsTest, APatrolStartInTheFutureIsCountedFromNowOnLoad) {
  // About thirty years ahead, and a negative time. The int64_t factor matters: the product is near
  // 9.5e11 milliseconds, far beyond 32 bits.
  for (int64_t stored : {clock.UtcMilliseconds() + int64_t{3'600'000} * 24 * 365 * 30, int64_t{-5}}) {
    store.SetText(PrefsKey::PLAYER_LAST_TIME_PATROL, std::to_string(stored));
    save = Load();
    EXPECT_EQ(save->LastTimePatrolCollect, stored < 0 ? -1 : clock.UtcMilliseconds());
    EXPECT_GE(save->GetCurrentTimeReward(false), 0);
  }
}

}  // namespace
}  // namespace swarmbreak::testing
