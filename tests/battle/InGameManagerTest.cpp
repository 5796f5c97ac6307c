/*
 * Drives a run manager through a campaign run by posting battle events and checks what it leaves
 * behind: run counters, best times, unlocked chapters, rewards, bus notices and analytics. Posts
 * are handled before PostEvent returns, so tests check results right after them; only the clock
 * and the flash need Advance. Profile, game mode and chapter are shared static state that a test
 * sets before StartRun, because the run begins inside that call.
 */
#include "battle/InGameManager.h"

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "battle/BattleComponents.h"
#include "battle/BombFlash.h"
#include "common/EventDispatcher.h"
#include "common/GameConfigData.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/platform/ManualWallClock.h"
#include "engine/platform/MemoryAnalytics.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/ScreenFlash.h"
#include "engine/storage/MemoryStore.h"
#include "engine/templates/TemplateLibrary.h"
#include "progression/GameData.h"
#include "progression/GameDynamicData.h"
#include "tests/engine/storage/TempFolder.h"
#include "tests/support/TestWorld.h"

namespace swarmbreak {
namespace {

using ::testing::ElementsAre;

// Three short chapters: 60, 90 and 120 seconds, win rewards in gems, defeat
// rewards in gold, so each grant shows in its own currency.
void WriteChapters(const std::filesystem::path& root) {
  const auto folder = root / "NewGameData" / "Chapters";
  std::filesystem::create_directories(folder);
  const char* titles[] = {"Meadow", "Dunes", "Glacier"};
  for (int level = 1; level <= 3; ++level) {
    // Level 2, for example, lasts 30 + 60 = 90 seconds, pays 20 gems for a win and 200 gold for a
    // defeat.
    std::ofstream(folder / ("chapter_0" + std::to_string(level) + ".json"))
        << R"({"kind": "ChapterLevelData", "level": )" << level << R"(, "waves": [], "timePlay": )" << 30 + 30 * level
        << R"(, "title": ")" << titles[level - 1] << R"(", "rewards": [{"currency": "GEM", "number": )" << 10 * level
        << R"(}], "gameoverRewards": [{"currency": "GOLD", "number": )" << 100 * level << "}]}";
  }
}

// Counts the run's notices on the bus while it lives.
class RunNotices {
 public:
  RunNotices() {
    for (EventID id : {EventID::USER_NEW_BEST_TIME_CHAPTER, EventID::UPDATE_CAMPAIGN_UI, EventID::USER_UNLOCK_NEW_CHAPTER})
      EventDispatcher::Instance().RegisterListener(id, this,
                                                   [this, id](engine::Component*, const EventParam&) { posted.push_back(id); });
  }
  ~RunNotices() { EventDispatcher::Instance().RemoveListeners(this); }
  // The bus knows this object by its address. A copy would hear nothing and would remove listeners
  // under an address that was not registered.
  RunNotices(const RunNotices&) = delete;
  RunNotices& operator=(const RunNotices&) = delete;

  int Count(EventID id) const { return static_cast<int>(std::count(posted.begin(), posted.end(), id)); }

  std::vector<EventID> posted;
};

// A battle with the chapters above, a fresh profile in memory and analytics
// kept for reading. The run manager is started by each test, after it has set
// up the profile the way it needs.
class RunTest : public engine::testing::TestWorld {
 protected:
  RunTest() : analytics(clock) {
    // These singletons keep their state between tests, so they are reset before being given this
    // fixture's sources.
    GameConfigData::Reset();
    GameData::Reset();
    InGameManager::Reset();
    WriteChapters(content.Path());
    GameData::UseSources({&store, &clock, content.Path()});
    InGameManager::UseAnalytics(&analytics);

    GameDynamicData::CurGameMode = GameMode::CAMPAIGN;
    GameDynamicData::SelectChapterLevel = 1;
    GameDynamicData::IsAvailableRevive = true;
    GameDynamicData::IsSurviveSuccess = false;
    GameDynamicData::PlayerPlayGame = false;
    GameDynamicData::MissionResults.clear();
  }
  // The analytics sink is a member of the fixture, so the manager has to let go of it before it is
  // destroyed.
  ~RunTest() override { InGameManager::UseAnalytics(nullptr); }

  // AddComponent already resets the counters and reports the mission, so the profile and chapter
  // must be set before this call. The boss check is installed afterwards and reads `bossFight`
  // anew each time it is asked.
  InGameManager& StartRun() {
    manager = world.CreateEntity("InGameManager")->AddComponent<InGameManager>();
    manager->IsCombatBoss = [this] { return bossFight; };
    return *manager;
  }
  PlayerSaveData& profile() { return GameData::Instance()->playerData->saveData; }
  void Post(EventID id) { EventDispatcher::Instance().PostEvent(nullptr, id); }
  // What the wave spawner does when the chapter's time runs out.
  void FinishChapter() {
    // The flag goes first, because the post is handled at once and the listeners must find the
    // chapter already survived.
    GameDynamicData::IsSurviveSuccess = true;
    Post(EventID::CAMPAIGN_FINISH);
  }
  int64_t Gems() { return profile().GetNumber(Currency::GEM); }
  int64_t Gold() { return profile().GetNumber(Currency::GOLD); }
  std::vector<std::string> EventNames() const {
    std::vector<std::string> names;
    for (const auto& event : analytics.Events()) names.push_back(event.name);
    return names;
  }

  engine::test::TempFolder content;
  engine::MemoryStore store;
  // Declared before `analytics`, whose constructor is given this clock; members are built in the
  // order of declaration.
  engine::ManualWallClock clock{1'750'000'000'000};
  engine::MemoryAnalytics analytics;
  RunNotices notices;
  InGameManager* manager = nullptr;
  bool bossFight = false;
};

TEST_F(RunTest, StartingARunResetsTheRunCountersAndReportsTheMission) {
  // Leftovers of an earlier run, all different from the values a new run should start with.
  GameDynamicData::GoldReceived = 4000;
  GameDynamicData::KillCount = 75;
  GameDynamicData::curUnitInflictDamage = 12;
  GameDynamicData::dictStringDamage = {{12, "12"}};
  engine::Time::SetTimeScale(0);
  profile().BestChapterLevel = 3;
  GameDynamicData::SelectChapterLevel = 2;

  StartRun();

  EXPECT_EQ(engine::Time::timeScale(), 1);
  EXPECT_EQ(GameDynamicData::GoldReceived, 0);
  EXPECT_EQ(GameDynamicData::KillCount, 0);
  EXPECT_EQ(GameDynamicData::curUnitInflictDamage, -1);
  EXPECT_TRUE(GameDynamicData::dictStringDamage.empty());
  EXPECT_TRUE(GameDynamicData::PlayerPlayGame);
  // The number in the name is the best chapter, 3, while the title is that of the chapter played,
  // 2. Only the parameter carries the played chapter's number.
  EXPECT_THAT(EventNames(), ElementsAre("MISSION_STARTED_3 CHAPTER_NAME_Dunes"));
  EXPECT_EQ(analytics.Events()[0].params, nlohmann::json({{"chapter", 2}}))
      << "the chapter played, for the report to count runs by";
}

TEST_F(RunTest, ADisabledRunManagerIsNoLongerPlayingAndHearsNothing) {
  StartRun();
  manager->SetEnabled(false);

  EXPECT_FALSE(GameDynamicData::PlayerPlayGame);
  // Both posts would change the manager or the profile if it still listened: a death sets
  // isCharacterDie, a finish would raise the best chapter from 1 to 2.
  Post(EventID::CHARACTER_DIE);
  FinishChapter();
  EXPECT_FALSE(manager->isCharacterDie);
  EXPECT_FALSE(manager->isEndGame);
  EXPECT_EQ(profile().BestChapterLevel, 1);
}

TEST_F(RunTest, RunClockSumsScaledTimeAndStopsWhenPaused) {
  StartRun();
  Advance(2.0);
  EXPECT_NEAR(manager->TotalTimePlay, 2.0f, 1e-3f);

  engine::Time::SetTimeScale(0);
  Advance(5.0);
  EXPECT_NEAR(manager->TotalTimePlay, 2.0f, 1e-3f);

  // Two seconds at half speed add one: 2 + 0 + 1 = 3.
  engine::Time::SetTimeScale(0.5f);
  Advance(2.0);
  EXPECT_NEAR(manager->TotalTimePlay, 3.0f, 1e-3f);
}

TEST_F(RunTest, BossFightHoldsTheClockUnlessTheHeroIsDownOrTheChapterIsOver) {
  StartRun();
  // The clock reads 1 here, and the three seconds of boss fight that follow add nothing.
  Advance(1.0);
  bossFight = true;
  Advance(3.0);
  EXPECT_NEAR(manager->TotalTimePlay, 1.0f, 1e-3f);

  // The boss dies: the clock goes on from where it stood.
  bossFight = false;
  Advance(1.0);
  EXPECT_NEAR(manager->TotalTimePlay, 2.0f, 1e-3f);

  // Still a boss fight, but the hero is down, so the clock runs from 2 to 3.
  bossFight = true;
  Post(EventID::CHARACTER_DIE);
  Advance(1.0);
  EXPECT_NEAR(manager->TotalTimePlay, 3.0f, 1e-3f);

  // With the hero back up, the same boss holds the clock again, at 3.
  Post(EventID::CHARACTER_REVIVE);
  Advance(1.0);
  EXPECT_NEAR(manager->TotalTimePlay, 3.0f, 1e-3f);

  // The finished chapter releases the clock although the boss flag is still set: 3 becomes 4.
  FinishChapter();
  Advance(1.0);
  EXPECT_NEAR(manager->TotalTimePlay, 4.0f, 1e-3f);
}

TEST_F(RunTest, DeathRecordsTheClockInWholeSecondsHalvesToEven) {
  const struct {
    float clock;
    // A tie goes to the even second: 12.5 gives 12, 13.5 gives 14 and 0.5 gives 0. Zero does not
    // beat the stored 0, so that case expects no notice.
    int recorded;
  } cases[] = {{12.5f, 12}, {13.5f, 14}, {12.49f, 12}, {12.51f, 13}, {0.5f, 0}};
  StartRun();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.clock);
    // Cleared for each case; otherwise the 12 of the third case would lose to the 14 of the second
    // and not be stored.
    profile().ChapterSurviveTime = {0, 0, 0};
    notices.posted.clear();
    manager->TotalTimePlay = c.clock;

    // There is no revive between the cases, so a further death post still records the time.
    Post(EventID::CHARACTER_DIE);

    EXPECT_EQ(profile().GetBestTimeSurviveByChapter(1), c.recorded);
    EXPECT_EQ(notices.Count(EventID::USER_NEW_BEST_TIME_CHAPTER), c.recorded > 0 ? 1 : 0);
  }
  EXPECT_TRUE(manager->isCharacterDie);
  EXPECT_EQ(GameDynamicData::MissionResults.at(1), false);
}

TEST_F(RunTest, DefeatWithoutABetterTimeKeepsTheBestAndGrantsTheDefeatRewardsOnce) {
  StartRun();
  // The best of 20 seconds stands against a run of 15, so neither the death nor the game over may
  // replace it.
  profile().ChapterSurviveTime = {20, 0, 0};
  const int64_t gold = Gold(), gems = Gems();
  manager->TotalTimePlay = 15;

  Post(EventID::CHARACTER_DIE);
  Post(EventID::GAME_OVER);
  Post(EventID::GAME_OVER);  // the revive screen may give up after the battle screen did

  EXPECT_EQ(profile().GetBestTimeSurviveByChapter(1), 20);
  EXPECT_EQ(notices.Count(EventID::USER_NEW_BEST_TIME_CHAPTER), 0);
  // Chapter 1 pays 100 gold for a defeat; the second game over adds nothing.
  EXPECT_EQ(Gold(), gold + 100);
  EXPECT_EQ(Gems(), gems);
  // Once from the grant, once from the game over itself.
  EXPECT_EQ(notices.Count(EventID::UPDATE_CAMPAIGN_UI), 2);
  EXPECT_EQ(GameDynamicData::MissionResults.at(1), false);
  // This flag marks a won chapter, so a defeat leaves it unset.
  EXPECT_FALSE(manager->isEndGame);
  EXPECT_TRUE(store.Read("playercurrency").has_value()) << "the grant saves the profile";
  EXPECT_THAT(EventNames(), ElementsAre("MISSION_STARTED_1 CHAPTER_NAME_Meadow", "HERO_DIED"));
}

TEST_F(RunTest, GameOverStoresABetterTime) {
  StartRun();
  // No death is posted here: the game over stores the time by itself, with 41.7 rounded to 42.
  manager->TotalTimePlay = 41.7f;
  Post(EventID::GAME_OVER);

  EXPECT_EQ(profile().GetBestTimeSurviveByChapter(1), 42);
  EXPECT_EQ(notices.Count(EventID::USER_NEW_BEST_TIME_CHAPTER), 1);
}

TEST_F(RunTest, AReviveClearsTheDeathAndIsTheRunsOnlyOne) {
  StartRun();
  Post(EventID::CHARACTER_DIE);
  Post(EventID::CHARACTER_REVIVE);

  EXPECT_FALSE(manager->isCharacterDie);
  // The revive uses up the run's chance, which the constructor had set to true.
  EXPECT_FALSE(GameDynamicData::IsAvailableRevive);

  Post(EventID::CHARACTER_DIE);
  EXPECT_TRUE(manager->isCharacterDie);
  EXPECT_FALSE(GameDynamicData::IsAvailableRevive) << "the second death has no revive to offer";
}

TEST_F(RunTest, FinishingTheBestChapterUnlocksTheNextButRewardsThePlayedOne) {
  StartRun();
  const int64_t gems = Gems(), gold = Gold();
  // A win ignores this value and stores the chapter's full 60 seconds, without the notice for a
  // new best time.
  manager->TotalTimePlay = 12;  // whatever the clock shows

  FinishChapter();

  EXPECT_TRUE(manager->isEndGame);
  // The best chapter moves on to 2 while the selected one stays at 1, so the reward, the best time
  // and the mission result all go to chapter 1.
  EXPECT_EQ(profile().BestChapterLevel, 2);
  EXPECT_EQ(GameDynamicData::SelectChapterLevel, 1);
  EXPECT_EQ(profile().GetBestTimeSurviveByChapter(1), 60);
  EXPECT_EQ(notices.Count(EventID::USER_NEW_BEST_TIME_CHAPTER), 0);
  EXPECT_EQ(notices.Count(EventID::USER_UNLOCK_NEW_CHAPTER), 1);
  EXPECT_EQ(Gems(), gems + 10);
  EXPECT_EQ(Gold(), gold);
  EXPECT_EQ(GameDynamicData::MissionResults.at(1), true);
  EXPECT_FALSE(GameDynamicData::MissionResults.contains(2));
  // The number in the completed event is the best chapter from before the unlock: 1, although the
  // profile already holds 2.
  EXPECT_THAT(EventNames(),
              ElementsAre("MISSION_STARTED_1 CHAPTER_NAME_Meadow", "MISSION_COMPLETED1 CHAPTER_NAME_Meadow"));
}

TEST_F(RunTest, FinishingAnOlderChapterUnlocksNothingAndSetsItsFullTime) {
  profile().BestChapterLevel = 3;
  // Chapter 2 starts with 500 seconds, more than its length, to show that the finish overwrites it
  // with 90.
  profile().ChapterSurviveTime = {0, 500, 0};
  GameDynamicData::SelectChapterLevel = 2;
  StartRun();
  const int64_t gems = Gems();

  FinishChapter();

  EXPECT_EQ(profile().BestChapterLevel, 3);
  EXPECT_EQ(GameDynamicData::SelectChapterLevel, 2);
  EXPECT_EQ(profile().GetBestTimeSurviveByChapter(2), 90) << "a finish sets the chapter's length, no comparison";
  EXPECT_EQ(notices.Count(EventID::USER_UNLOCK_NEW_CHAPTER), 0);
  // The 20 gems belong to chapter 2, the one played, not to the best chapter 3.
  EXPECT_EQ(Gems(), gems + 20);
  EXPECT_THAT(EventNames(),
              ElementsAre("MISSION_STARTED_3 CHAPTER_NAME_Dunes", "MISSION_COMPLETED3 CHAPTER_NAME_Dunes"));
}

// The profile may move the run's chapter on with the unlock; the run manager
// brings it back to the chapter just played.
TEST_F(RunTest, AnUnlockDuringTheRunKeepsTheRunOnThePlayedChapter) {
  const struct {
    // The selection steps back by one only where it equals the best chapter: 3 of 3 becomes 2,
    // while 1 of 3 and 3 of 2 stay.
    int best, selected, expected;
  } cases[] = {{3, 3, 2}, {3, 1, 1}, {2, 3, 3}};
  StartRun();
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "best " << c.best << ", selected " << c.selected);
    profile().BestChapterLevel = c.best;
    GameDynamicData::SelectChapterLevel = c.selected;
    // Posted by hand, so the profile does not move and the manager's own correction is seen alone.
    Post(EventID::USER_UNLOCK_NEW_CHAPTER);
    EXPECT_EQ(GameDynamicData::SelectChapterLevel, c.expected);
  }
}

TEST_F(RunTest, TheRewardVideoMakesTheWinRewardsCountThreeTimes) {
  StartRun();
  const int64_t gems = Gems();
  FinishChapter();
  FinishChapter();  // a run is won once
  Post(EventID::GAME_OVER);  // and, once won, not lost
  EXPECT_EQ(Gems(), gems + 10);

  // The factor counts the reward already paid, so 1 adds nothing and 3 adds two more shares: 10 +
  // 20 = 30 gems.
  manager->OnRvSuccess(1);
  EXPECT_EQ(Gems(), gems + 10);
  manager->OnRvSuccess(3);
  EXPECT_EQ(Gems(), gems + 30);
  EXPECT_EQ(notices.Count(EventID::UPDATE_CAMPAIGN_UI), 2 + 2);
}

TEST_F(RunTest, OnlyCampaignRunsEarnRewards) {
  // Set before StartRun, so the whole run is played outside the campaign.
  GameDynamicData::CurGameMode = GameMode::DAILY_QUEST;
  StartRun();
  const int64_t gold = Gold(), gems = Gems();

  Post(EventID::GAME_OVER);
  manager->OnRvSuccess(3);
  manager->CollectReward(GameMode::CHALLENGES, true, 1);

  EXPECT_EQ(Gold(), gold);
  EXPECT_EQ(Gems(), gems);
  // The one notice comes from the game over itself; without a grant there is no second one.
  EXPECT_EQ(notices.Count(EventID::UPDATE_CAMPAIGN_UI), 1);
  // Saving is part of the grant, so a run without rewards leaves the store without this entry.
  EXPECT_FALSE(store.Read("playercurrency").has_value());
}

TEST_F(RunTest, AChapterTheCatalogueLacksGrantsAndReportsNothing) {
  // Created before StartRun, so messages logged while the run starts are captured too.
  engine::LogCapture log;
  // The catalogue holds chapters 1 to 3, so every lookup of chapter 7 comes back without data.
  GameDynamicData::SelectChapterLevel = 7;
  StartRun();
  const int64_t gold = Gold(), gems = Gems();
  manager->TotalTimePlay = 50;

  Post(EventID::CHARACTER_DIE);
  Post(EventID::GAME_OVER);

  EXPECT_TRUE(log.Contains("Level doesn't available :"));
  EXPECT_TRUE(analytics.Events().empty());
  EXPECT_EQ(notices.Count(EventID::USER_NEW_BEST_TIME_CHAPTER), 0) << "no place in the best-time array";
  EXPECT_EQ(profile().ChapterSurviveTime, (std::vector<int>{0, 0, 0}));
  EXPECT_EQ(Gold(), gold);
  EXPECT_EQ(Gems(), gems);
  // The result map is keyed by chapter number and needs no catalogue entry, so the defeat is still
  // noted under 7.
  EXPECT_EQ(GameDynamicData::MissionResults.at(7), false);
}

TEST_F(RunTest, ABombShowsAFlashOnTheHeroThatRemovesItself) {
  // The template below names its components by type, so these types must be registered before it
  // is instantiated.
  engine::RegisterRenderComponents();
  RegisterBattleComponents();
  // Position and rotation differ from what is expected later, so a flash at the hero with rotation
  // 0 shows that the manager placed it.
  engine::TemplateLibrary::Instance().Add(
      "Tests/BombFlash", engine::Json::parse(R"({"name": "Flash", "position": [9, 9], "rotation": 45,
        "components": [{"type": "ScreenFlash"}, {"type": "BombFlash", "duration": 0.3}]})"));
  engine::Entity* hero = world.CreateEntity("Hero");
  hero->SetTag("Player");
  hero->transform().SetPosition({2, -3, 0});
  StartRun().prefabFlash = engine::TemplateRef("Tests/BombFlash");

  Post(EventID::CHARACTER_TAKE_BOMB);
  engine::Entity* flash = world.FindByName("Flash");
  ASSERT_NE(flash, nullptr);
  EXPECT_EQ(flash->transform().position(), engine::Vec3(2, -3, 0));
  EXPECT_EQ(flash->transform().rotation(), 0);

  // Fades on real time, even when the bomb's level-up pauses the game.
  engine::Time::SetTimeScale(0);
  // Half of the 0.3 seconds has passed, so alpha should be near one half; the bounds leave room
  // for frame steps.
  Advance(0.15);
  const float alpha = flash->GetComponent<engine::ScreenFlash>()->alpha;
  EXPECT_GT(alpha, 0.3f);
  EXPECT_LT(alpha, 0.7f);
  // This makes 0.35 seconds in all, past the duration, and the flash has removed its own entity.
  Advance(0.2);
  EXPECT_EQ(world.FindByName("Flash"), nullptr);

  // The library is shared by all tests, so the template added here is taken out again.
  engine::TemplateLibrary::Instance().Clear();
}

}  // namespace
}  // namespace swarmbreak
