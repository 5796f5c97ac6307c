/*
 * Tests the result popup from the end of a run to the return home: its texts and reward rows, the
 * video that triples a win's rewards, and the saving of the profile. The fixture supplies the
 * hero, the battle screen, the ads and a profile store. A test starts a run, ends it by a win or a
 * defeat, and compares both the popup and the change in the profile's balances.
 */
#include "battle/GameResultUI.h"

#include <gtest/gtest.h>

#include "battle/ItemRewardFinishGame.h"
#include "tests/battle/EndRunFixture.h"

namespace swarmbreak::testing {
namespace {

class GameResultUITest : public EndRunWorld {
 protected:
  // The balances are noted once the hero and screen exist, so later differences hold only what the
  // run granted.
  void StartRun() {
    MakeHero();
    MakeScreen();
    goldBefore = Gold();
    gemsBefore = Gems();
  }
  // The chapter's time runs out: the run manager grants the win, the
  // battle screen opens the result.
  void FinishChapter() {
    // Set before the event is posted, so that whoever handles the event already sees a won run.
    GameDynamicData::IsSurviveSuccess = true;
    Post(EventID::CAMPAIGN_FINISH);
    // Lets the popup's opening zoom finish before the tests look at it or click its buttons.
    Advance(PopupUI::ZoomDuration);
    ASSERT_TRUE(Shown(result));
  }
  std::vector<std::string> RowTexts() const {
    std::vector<std::string> texts;
    for (ItemRewardFinishGame* row : result->rewards) texts.push_back(row->tmpCount->text);
    return texts;
  }

  int64_t goldBefore = 0;
  int64_t gemsBefore = 0;
};

TEST_F(GameResultUITest, AWonRunShowsItsRewardsAndTheVideoTriplesThemInTheProfile) {
  StartRun();
  FinishChapter();
  EXPECT_EQ(result->tmpResult->text, "Completed Mission");
  EXPECT_TRUE(Shown(result->tmpChapter));
  EXPECT_EQ(result->tmpChapter->text, "Chapter 1");
  EXPECT_TRUE(result->winObjects[0]->activeSelf());
  EXPECT_FALSE(result->loseObjects[0]->activeSelf());
  ASSERT_TRUE(Shown(result->btnRewardX2));
  EXPECT_EQ(RowTexts(), (std::vector<std::string>{"x1.50K", "x50"}));
  EXPECT_EQ(result->rewards[0]->imgIcon->sprite, "icon_currency_gold");
  EXPECT_EQ(result->rewards[0]->imgRarity->sprite, "frame_rarity_common");
  // The single reward is already in the profile when the popup shows, so the video has to add only
  // two more shares.
  EXPECT_EQ(Gold() - goldBefore, WinGold);

  Click(result->btnRewardX2);
  Step();
  // Three times in total, not three on top of the first: the rows go from 1.50K to 4.50K and from
  // 50 to 150.
  EXPECT_EQ(Gold() - goldBefore, 3 * WinGold);
  EXPECT_EQ(Gems() - gemsBefore, 3 * WinGems);
  EXPECT_EQ(RowTexts(), (std::vector<std::string>{"x4.50K", "x150"}));
  EXPECT_FALSE(Shown(result->btnRewardX2));
  EXPECT_EQ(engine::Time::timeScale(), 0) << "the game stays paused under the result";

  // Sends the same reward notice again, as if the video had paid out twice. The balance must not
  // move.
  ads->collectRewards(result->idReward);
  EXPECT_EQ(Gold() - goldBefore, 3 * WinGold) << "the rewards are tripled once";
}

TEST_F(GameResultUITest, ADefeatListsTheGameOverRewardsGrantedOnceWithoutTheVideo) {
  StartRun();
  ui->PopupGamePlayEnd(false);
  Post(EventID::GAME_OVER);
  Advance(PopupUI::ZoomDuration);
  EXPECT_EQ(result->tmpResult->text, "DEFEATED");
  EXPECT_FALSE(Shown(result->btnRewardX2));
  EXPECT_FALSE(result->winObjects[0]->activeSelf());
  EXPECT_TRUE(result->loseObjects[0]->activeSelf());
  EXPECT_EQ(RowTexts(), std::vector<std::string>{"x300"});
  EXPECT_EQ(Gold() - goldBefore, DefeatGold);

  // Even a notice with the popup's own id changes nothing after a defeat, so hiding the button is
  // not the only guard.
  ads->collectRewards(result->idReward);
  EXPECT_EQ(Gold() - goldBefore, DefeatGold) << "a defeat has no rewards to triple";
  EXPECT_EQ(RowTexts(), std::vector<std::string>{"x300"});
}

TEST_F(GameResultUITest, RewardNoticesForOtherVideosAreIgnored) {
  StartRun();
  FinishChapter();
  // The popup acts only on its own idReward. The button must also stay, since the player's chance
  // to triple is not used up.
  for (int other : {3, 5, 6}) ads->collectRewards(other);
  EXPECT_EQ(Gold() - goldBefore, WinGold);
  EXPECT_EQ(RowTexts(), (std::vector<std::string>{"x1.50K", "x50"}));
  EXPECT_TRUE(Shown(result->btnRewardX2));
}

TEST_F(GameResultUITest, TimesShowMinutesAndSecondsAndTheBestIsTheRoundedPlayTimeWhenLonger) {
  StartRun();
  struct Case {
    float played;
    int savedBest;
    const char* survived;
    const char* best;
  };
  // The best time is the larger of the run and the saved best: 40 s against 100 s shows 100 s,
  // which is 01:40.
  const Case cases[] = {
      {61 * 60 + 5, 0, "01:05", "01:05"},  // hours are not shown
      // One rounding for the run and the best, the one the profile stores:
      // whole seconds, halves to even.
      {13.5f, 0, "00:14", "00:14"},
      {12.5f, 0, "00:12", "00:12"},
      {12.6f, 0, "00:13", "00:13"},
      {40, 100, "00:40", "01:40"},
  };
  for (const Case& c : cases) {
    run->TotalTimePlay = c.played;
    // Written for every case, so a best time from the case before cannot carry over, and before
    // UpdateUI, which reads it.
    profile().SetBestTimeSurvive(1, c.savedBest);
    result->UpdateUI();
    EXPECT_EQ(result->tmpSurviveTime->text, c.survived) << c.played;
    EXPECT_EQ(result->tmpBestSurviveTime->text, c.best) << c.played;
  }
}

TEST_F(GameResultUITest, KillCountsHaveAtLeastTwoDigitsAndGroupedThousands) {
  // Padding applies below 10 and grouping from a thousand up, so 7 gives 07 and 999 stays as it
  // is.
  const std::pair<int, const char*> cases[] = {{0, "00"}, {7, "07"}, {10, "10"}, {999, "999"}, {12345, "12,345"}};
  for (auto [kills, shown] : cases) EXPECT_EQ(GameResultUI::FormatKillCount(kills), shown);
}

TEST_F(GameResultUITest, TheChapterLineShowsOnlyInTheCampaign) {
  StartRun();
  // The mode has to be changed before the popup opens, because the chapter line is decided as it
  // is shown.
  GameDynamicData::CurGameMode = GameMode::CHALLENGES;
  ui->PopupGamePlayEnd(false);
  EXPECT_FALSE(Shown(result->tmpChapter));
}

TEST_F(GameResultUITest, FinishingSavesTheProfileAndGoesHomeAtNormalSpeed) {
  StartRun();
  FinishChapter();
  // Gems added after the rewards were granted, so the reread balance matches only if the finish
  // button itself leads to a save.
  profile().AddCurrency(Currency::GEM, 7);
  const int64_t gems = Gems();
  Click(result->btnFinish);
  Frames(1);
  EXPECT_TRUE(homeLoaded);
  EXPECT_EQ(engine::Time::timeScale(), 1);
  // A second profile object over the same store sees what was written there, not what the first
  // one holds in memory.
  PlayerSaveData reread(store, clock, *GameConfigData::Instance(), nullptr, nullptr);
  EXPECT_EQ(reread.GetNumber(Currency::GEM), gems);
}

}  // namespace
}  // namespace swarmbreak::testing
