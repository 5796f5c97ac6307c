/*
 * Follows the revive offer from the hero's death to its two ends: a revival at full health, or one
 * defeat with its rewards. DieWithReviveLeft sets the outcome of the video, kills the hero and
 * waits until the popup is open with the game paused. The tests then press buttons or let time
 * pass, and judge the result by counted events, the visible popups and the gold gained since just
 * before the death.
 */
#include "battle/ReviveUI.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/battle/EndRunFixture.h"

namespace swarmbreak::testing {
namespace {

class ReviveUITest : public EndRunWorld {
 protected:
  // A hero with a weapon learned, dead, and the revive offer fully open.
  void DieWithReviveLeft(engine::VideoOutcome video = engine::VideoOutcome::Earn) {
    videos.SetOutcome(video);
    MakeHero();
    MakeScreen();
    progress->LearnSkill(SkillName::PISTOL);
    progress->LearnSkill(SkillName::PISTOL);
    // Listening starts before the death, so a game over posted too early would be counted as well.
    Listen({EventID::GAME_OVER, EventID::CHARACTER_REVIVE});
    goldBefore = Gold();
    KillHero();
    // The count-down already runs during this zoom, so later timings have to include it.
    Advance(PopupUI::ZoomDuration);
    // A failed ASSERT leaves only this helper; the calling test carries on.
    ASSERT_TRUE(Shown(revive));
    ASSERT_EQ(engine::Time::timeScale(), 0);
  }
  bool DefeatShown() const {
    return Shown(result) && result->tmpResult->text == GameResultUI::STR_RESULT_LOSE &&
           ui->curPopup == PopupType::EndGamePlayScene;
  }

  int64_t goldBefore = 0;
};

TEST_F(ReviveUITest, AWatchedVideoRevivesAtFullHealthOnceAndTheNextDeathEndsTheRun) {
  DieWithReviveLeft();
  Click(revive->btnPlayAds);
  Step();
  EXPECT_EQ(Count(EventID::CHARACTER_REVIVE), 1);
  EXPECT_TRUE(hero->IsAlive());
  EXPECT_EQ(hero->HpRemaining(), hero->HpMax());
  EXPECT_EQ(progress->GetLevelSkill(SkillName::PISTOL), 2) << "the run's skills are kept";
  EXPECT_FALSE(GameDynamicData::IsAvailableRevive);
  EXPECT_FALSE(run->isCharacterDie);
  EXPECT_EQ(engine::Time::timeScale(), 1);
  EXPECT_FALSE(Shown(revive));

  // Seven seconds outlast the count-down of about five, so one still running would have ended the
  // run by now.
  Advance(7);
  EXPECT_EQ(Count(EventID::GAME_OVER), 0) << "the stopped count-down never ends the run";

  KillHero();
  EXPECT_FALSE(Shown(revive)) << "one revive per run";
  EXPECT_EQ(Count(EventID::GAME_OVER), 1);
  EXPECT_TRUE(DefeatShown());
  EXPECT_EQ(Gold() - goldBefore, DefeatGold);
}

// However the offer is lost, the run ends once, as a defeat, with the
// defeat rewards granted once.
struct LostOffer {
  const char* how;
  bool pressWatch;
  engine::VideoOutcome video;
  bool giveUp;
};

// Adds a LostOffer parameter to the revive fixture, so each way of losing the offer starts from
// the same death.
class ReviveUILost : public ReviveUITest, public ::testing::WithParamInterface<LostOffer> {};

TEST_P(ReviveUILost, EndsTheRunOnceWithTheDefeatScreen) {
  const LostOffer& lost = GetParam();
  DieWithReviveLeft(lost.video);
  if (lost.pressWatch) {
    Click(revive->btnPlayAds);
    Step();
    Step();
    // This is longer than the whole count-down, so it would have fired here had the press not
    // halted it.
    Advance(6);
    EXPECT_EQ(Count(EventID::GAME_OVER), 0) << "pressed, the count-down waits for the video";
    EXPECT_TRUE(Shown(revive)) << "giving up stays open";
  }
  // Capture starts only after the video has played out, so the message checked at the end can come
  // only from what follows.
  engine::LogCapture log;
  if (lost.giveUp) Click(revive->btnGiveUp);
  // With the offer left alone, this wait runs the count-down out. After giving up, it would reveal
  // a second game over.
  Advance(6);

  EXPECT_EQ(Count(EventID::GAME_OVER), 1);
  EXPECT_EQ(Count(EventID::CHARACTER_REVIVE), 0);
  EXPECT_TRUE(DefeatShown());
  EXPECT_FALSE(Shown(revive));
  EXPECT_EQ(engine::Time::timeScale(), 0) << "the result screen keeps the game paused";
  EXPECT_EQ(Gold() - goldBefore, DefeatGold);
  EXPECT_EQ(log.Contains(ReviveUI::STR_AD_NOT_VIEWING), lost.giveUp);
}

// The rows that press the watch button also give up, because the halted count-down would not end
// the run for them.
INSTANTIATE_TEST_SUITE_P(Ways, ReviveUILost,
                         ::testing::Values(LostOffer{"CountDownLeftAlone", false, engine::VideoOutcome::Earn, false},
                                           LostOffer{"GivenUp", false, engine::VideoOutcome::Earn, true},
                                           LostOffer{"NoVideo", true, engine::VideoOutcome::NoFill, true},
                                           LostOffer{"VideoClosedEarly", true, engine::VideoOutcome::CloseEarly, true}),
                         [](const auto& info) { return std::string(info.param.how); });

TEST_F(ReviveUITest, TheCountDownLastsItsSecondsOfRealTimeAndCountsThemDown) {
  DieWithReviveLeft();
  // The image is hidden, yet its fill amount still follows the count-down and can be read below.
  EXPECT_FALSE(revive->imgFill->entity().activeSelf());
  Advance(1.1);  // 1.5 s since the offer opened
  EXPECT_EQ(revive->tmpCounter->text, "3");
  // 1.5 s of 5 s gives 0.3, and the 3.5 s left are shown as 3.
  EXPECT_NEAR(revive->imgFill->fillAmount, 0.3f, 0.02f);
  Advance(3.4);
  EXPECT_EQ(revive->tmpCounter->text, "0");
  EXPECT_EQ(Count(EventID::GAME_OVER), 0);
  // The total passes from about 4.9 s to 5.1 s, which brackets the end of the count-down.
  Advance(0.2);
  EXPECT_EQ(Count(EventID::GAME_OVER), 1);
  EXPECT_FLOAT_EQ(revive->imgFill->fillAmount, revive->valueFillEnd);
}

TEST_F(ReviveUITest, RewardNoticesForOtherVideosAreIgnored) {
  DieWithReviveLeft();
  for (int other : {3, 4, 5}) ads->collectRewards(other);
  EXPECT_EQ(Count(EventID::CHARACTER_REVIVE), 0);
  EXPECT_TRUE(Shown(revive));
  EXPECT_TRUE(GameDynamicData::IsAvailableRevive);
  EXPECT_EQ(engine::Time::timeScale(), 0);
}

}  // namespace
}  // namespace swarmbreak::testing
