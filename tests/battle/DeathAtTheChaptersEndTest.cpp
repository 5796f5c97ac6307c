#include <gtest/gtest.h>

#include "tests/battle/EndRunFixture.h"

namespace swarmbreak::testing {
namespace {

// The hero falls in the last moments of a chapter: the chapter's time runs
// out during the battle screen's 1.2 s wait after the death. The run is won
// by then, and the wait must not turn the win into a revive offer or a defeat.
class DeathAtTheChaptersEndTest : public EndRunWorld, public ::testing::WithParamInterface<bool> {};

TEST_P(DeathAtTheChaptersEndTest, TheWinStandsWhetherOrNotAReviveIsLeft) {
  GameDynamicData::IsAvailableRevive = GetParam();
  MakeHero();
  MakeScreen();
  Listen({EventID::GAME_OVER});
  const int64_t goldBefore = Gold();

  hero->TakeDamage(nullptr, hero->HpMax() * 100, 0, 1, SkillName::NONE);
  Advance(0.5);
  // The spawner's time-out, as it posts it.
  GameDynamicData::IsSurviveSuccess = true;
  Post(EventID::CAMPAIGN_FINISH);
  Advance(1.5);

  EXPECT_FALSE(Shown(revive)) << "no revive offer after the win";
  EXPECT_EQ(Count(EventID::GAME_OVER), 0);
  EXPECT_TRUE(GameDynamicData::IsSurviveSuccess);
  EXPECT_EQ(Gold() - goldBefore, WinGold) << "the win's rewards alone";
  EXPECT_TRUE(Shown(result));
  EXPECT_EQ(result->tmpResult->text, GameResultUI::STR_RESULT_WIN);
}

INSTANTIATE_TEST_SUITE_P(ReviveLeft, DeathAtTheChaptersEndTest, ::testing::Bool());

}  // namespace
}  // namespace swarmbreak::testing
