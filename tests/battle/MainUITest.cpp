/*
 * Runs the battle screen, built from its real template, through level-ups and the skill chooser,
 * the experience and boss bars, the counters, warnings, pausing and the end of a run. The fixture
 * links the skill records into its content folder and lends its own progress object to the static
 * SkillHandle::RunProgress. Tests create the hero first and then the screen, drive both by feeding
 * experience, posting events or clicking buttons, and read back labels, bars, popups and the
 * global time scale. That scale is the main sign of a popup holding the game: 0 while one is open,
 * 1 once play goes on.
 */
#include "battle/MainUI.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "battle/ButtonLearnSkill.h"
#include "battle/PopupLearnSkill.h"
#include "battle/SkillHandle.h"
#include "engine/core/Clock.h"
#include "engine/templates/TemplateLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RegisterUiComponents.h"
#include "progression/PlayerTempData.h"
#include "shell/PopupUI.h"
#include "tests/battle/HeroFixture.h"

namespace swarmbreak::testing {
namespace {

// The battle screen from its shipped template over a hero, with the shipped
// skill records and the run's progression.
class MainUIWorld : public HeroWorld {
 protected:
  // The Skills folder is linked before skillsData is read for the progress object below.
  MainUIWorld() {
    std::filesystem::create_directories(content.Path() / "GameData");
    std::filesystem::create_directory_symlink(SWARMBREAK_CONTENT_DIR "/GameData/Skills",
                                              content.Path() / "GameData" / "Skills");
    engine::RegisterUiComponents();
    progress = std::make_unique<PlayerTempData>(GameData::Instance()->staticData->skillsData);
    // A raw pointer to an object this fixture owns, so it is valid only while the fixture lives.
    SkillHandle::RunProgress = progress.get();
    // These are statics shared by all tests in the process, so each test starts them from known
    // values.
    GameDynamicData::IsAvailableRevive = true;
    GameDynamicData::KillCount = 0;
  }
  // The destructor body runs before the members are destroyed, so RunProgress is cleared while
  // `progress` still exists. Several tests end with time stopped, and the scale is global, so it
  // goes back to 1 here for whichever test runs next.
  ~MainUIWorld() override {
    SkillHandle::RunProgress = nullptr;
    engine::Time::SetTimeScale(1);
    // The profile store dies with this fixture.
    GameData::UseSources({});
  }

  // Sets `ui`, which chooser() and Pick() dereference, so a test calls this before either of them.
  // One frame runs before the screen is handed back.
  MainUI& MakeScreen() {
    const engine::Template* screen = engine::TemplateLibrary::Instance().Load("UI/Battle/MainUI");
    EXPECT_NE(screen, nullptr);
    ui = screen->Instantiate(world)->GetComponentInChildren<MainUI>(true);
    Frames(1);
    return *ui;
  }

  // Leaves only `skills` to be offered: every other one counts as evolved away.
  void OnlyOffer(std::vector<SkillName> skills) {
    // Only appends to the deleted list and never clears it, so a second call can narrow the offer
    // further but not widen it. An empty `skills` removes every recorded skill.
    for (const SkillData* record : GameData::Instance()->staticData->skillsData.Skills())
      if (std::find(skills.begin(), skills.end(), record->type) == skills.end())
        progress->listDeleteSkill.push_back(record->type);
  }
  // Goes through the button's own click rather than calling the chooser, so the wiring between the
  // two is tested as well. `button` is an index into btnSkills.
  void Pick(int button) { chooser().btnSkills[button]->entity().GetComponent<engine::Button>()->Click(); }

  PopupLearnSkill& chooser() { return *ui->popupLearnSkill; }
  // Looks at the whole parent chain, so an object that is switched on under a hidden popup counts
  // as not shown. Tests that care only about an object's own switch read activeSelf instead.
  bool Shown(const engine::Component* c) const { return c->entity().activeInHierarchy(); }

  std::unique_ptr<PlayerTempData> progress;
  MainUI* ui = nullptr;
};

// Fractions are cut off, not rounded: 59.99 stays at 00:59. Minutes wrap at 60, so 3661 seconds,
// which is 61 minutes and 1 second, reads 01:01.
TEST(MainUIFormat, RunClockShowsMinutesAndSecondsWrappingAfterAnHour) {
  const std::pair<float, const char*> cases[] = {
      {0, "00:00"}, {61.4f, "01:01"}, {59.99f, "00:59"}, {605, "10:05"}, {3599.5f, "59:59"}, {3661, "01:01"}};
  for (auto [seconds, shown] : cases) EXPECT_EQ(MainUI::FormatRunTime(seconds), shown) << seconds;
}

TEST_F(MainUIWorld, TwoLevelsFromOnePickUpOpenTheChooserTwiceAndEachLevelGetsItsPick) {
  MainCharacter& hero = MakeHero();
  MakeScreen();
  // Exactly three skills are left, enough to fill all three buttons.
  OnlyOffer({SkillName::KNIFE, SkillName::DAMAGE_BONUS, SkillName::BALL});
  Listen({EventID::CHARACTER_SELECT_SKILL_LEVELUP});
  int opened = 0;
  EventDispatcher::Instance().RegisterListener(EventID::CHARACTER_LEVELUP, this,
                                               [&](engine::Component*, const EventParam&) { ++opened; });

  // The cost depends on the current level, so the level is raised to 2 just long enough to read
  // the second cost and then put back. Collecting the sum of both costs takes the hero from level
  // 1 to 3 in a single pick-up.
  const int firstCost = hero.NextLevelExp();
  hero.level = 2;
  const int secondCost = hero.NextLevelExp();
  hero.level = 1;
  GameConfigData::Instance()->MultiplyExp = 1;
  hero.CollectExp(firstCost + secondCost);

  // Both level-up events have gone out before any pick is made, so the label already reads level 3
  // while two picks are still owed.
  ASSERT_EQ(opened, 2);
  EXPECT_EQ(hero.CurrentLevel(), 3);
  EXPECT_EQ(engine::Time::timeScale(), 0);
  EXPECT_EQ(ui->curPopup, PopupType::LEARN_SKILL);
  EXPECT_TRUE(Shown(&chooser()));
  EXPECT_EQ(ui->tmpLevel->text, "Lv.3");
  for (ButtonLearnSkill* button : chooser().btnSkills) EXPECT_TRUE(Shown(button));

  // Read before the click, because the chooser stays open for the second level and the button may
  // hold another skill afterwards.
  const SkillName first = chooser().btnSkills[1]->skillType;
  Pick(1);
  ASSERT_EQ(params.size(), 1u);
  EXPECT_EQ(std::get<SkillName>(params[0]), first);
  EXPECT_TRUE(Shown(&chooser())) << "the second level still waits for its pick";
  EXPECT_EQ(engine::Time::timeScale(), 0);

  const SkillName second = chooser().btnSkills[0]->skillType;
  Pick(0);
  ASSERT_EQ(params.size(), 2u);
  EXPECT_EQ(std::get<SkillName>(params[1]), second);
  // Only the last owed pick closes the chooser and lets time run again.
  EXPECT_FALSE(Shown(&chooser()));
  EXPECT_EQ(engine::Time::timeScale(), 1);
}

TEST_F(MainUIWorld, TheExperienceBarIsFullWhileTheChooserIsOpenAndShowsTheRestOnceItCloses) {
  MainCharacter& hero = MakeHero();
  MakeScreen();
  GameConfigData::Instance()->MultiplyExp = 1;
  const int cost = hero.NextLevelExp();
  // One point more than the level costs. Without the special case the bar would show that single
  // point as a sliver, not as full.
  hero.CollectExp(cost + 1);
  ASSERT_TRUE(Shown(&chooser()));
  EXPECT_FLOAT_EQ(ui->barExp->fillAmount, 1) << "the level just reached, however little is left over";

  Pick(0);
  Frames(1);
  // After the pick the bar shows the leftover point against the cost of the new level.
  EXPECT_FLOAT_EQ(ui->barExp->fillAmount, 1.0f / static_cast<float>(hero.NextLevelExp()));
}

TEST_F(MainUIWorld, AtTheLevelCapTheBarReadsMaxAndGemsCountAsGold) {
  MainCharacter& hero = MakeHero();
  MakeScreen();
  GameConfigData::Instance()->MultiplyExp = 1;
  // With the cap at 2, the first level-up already reaches it. The pick that follows closes the
  // chooser, so the bar is read in normal play.
  hero.maxLevel = 2;
  hero.CollectExp(hero.NextLevelExp());
  Pick(0);
  Frames(1);
  ASSERT_TRUE(hero.IsMaxLevel());
  EXPECT_EQ(ui->tmpLevel->text, "MAX");
  EXPECT_FLOAT_EQ(ui->barExp->fillAmount, 1);

  // Taken as a baseline so that the checks hold whatever gold the run already had. At the cap, 5
  // experience with a multiplier of 1 turns into 5 gold.
  const int gold = GameDynamicData::GoldReceived;
  hero.CollectExp(5);
  EXPECT_EQ(GameDynamicData::GoldReceived, gold + 5);
  EXPECT_EQ(hero.CurrentLevel(), 2);
  EXPECT_FLOAT_EQ(ui->barExp->fillAmount, 1);
  EXPECT_EQ(ui->tmpGoldCollected->text, std::to_string(gold + 5));
}

TEST_F(MainUIWorld, AnOfferButtonShowsTheNextLevelOfTheSkill) {
  MakeHero();
  MakeScreen();
  // Learned twice, the pistol stands at level 2, so the offer is for level 3: the text key ends in
  // 3 and three stars are lit, while the list of learned weapons still reads Lv.2.
  progress->LearnSkill(SkillName::PISTOL);
  progress->LearnSkill(SkillName::PISTOL);
  OnlyOffer({SkillName::PISTOL});
  // Posting the event directly opens the chooser without the hero gaining a level.
  Post(EventID::CHARACTER_LEVELUP);

  ButtonLearnSkill& button = *chooser().btnSkills[0];
  EXPECT_FALSE(Shown(chooser().btnSkills[1]));
  EXPECT_EQ(button.tmpContent->text, "Skill/PISTOL/3") << "no texts given: the term of level 3 shows";
  EXPECT_EQ(button.imgSkillIcon->sprite, "icon_skill_pistol");
  int lit = 0;
  for (engine::Entity* star : button.stars) lit += star->activeSelf();
  EXPECT_EQ(lit, 3);
  EXPECT_TRUE(button.bgAttack->activeSelf());
  ASSERT_EQ(button.imgEvols.size(), 2u);
  EXPECT_TRUE(button.imgEvols[0]->entity().activeSelf()) << "its evolution also needs the damage bonus";
  EXPECT_EQ(button.imgEvols[0]->sprite, "icon_skill_damage_bonus");
  EXPECT_FALSE(button.imgEvols[1]->entity().activeSelf());
  EXPECT_FALSE(button.bgSupport->activeSelf());
  EXPECT_TRUE(Shown(chooser().imgAtks[0]));
  EXPECT_FALSE(Shown(chooser().imgAtks[1]));
  EXPECT_EQ(chooser().imgAtks[0]->entity().GetComponentInChildren<engine::Label>()->text, "Lv.2");
}

TEST_F(MainUIWorld, WithNothingToOfferTheChooserShowsTheMeatAlone) {
  MakeHero();
  MakeScreen();
  // With every recorded skill removed, the first button falls back to DEFAULT_MEAT and the other
  // two stay hidden.
  OnlyOffer({});
  Post(EventID::CHARACTER_LEVELUP);
  EXPECT_TRUE(Shown(chooser().btnSkills[0]));
  EXPECT_EQ(chooser().btnSkills[0]->skillType, SkillName::DEFAULT_MEAT);
  EXPECT_FALSE(Shown(chooser().btnSkills[1]));
  EXPECT_FALSE(Shown(chooser().btnSkills[2]));
}

TEST_F(MainUIWorld, ABossFightShowsTheBossBarInPlaceOfTheExperienceBar) {
  MakeHero();
  MakeScreen();
  EXPECT_TRUE(ui->fillerExp->activeSelf());
  EXPECT_FALSE(ui->fillerBossHp->activeSelf());

  Post(EventID::BOSS_APPEAR);
  // The event's parameter is the share of health left, not the damage dealt: 0.4 fills the bar to
  // 0.4.
  EventDispatcher::Instance().PostEvent(EventID::BOSS_TAKE_DAMAGE, nullptr, 0.4f);
  EXPECT_FALSE(ui->fillerExp->activeSelf());
  EXPECT_TRUE(ui->fillerBossHp->activeSelf());
  EXPECT_EQ(ui->tmpBossName->text, "Boss-A");
  EXPECT_FLOAT_EQ(ui->barBossHp->fillAmount, 0.4f);

  Post(EventID::BOSS_DIE);
  EXPECT_TRUE(ui->fillerExp->activeSelf());
  EXPECT_FALSE(ui->fillerBossHp->activeSelf());
  EXPECT_EQ(ui->tmpBossName->text, "---");
}

TEST_F(MainUIWorld, ThePauseButtonPausesUnderThePauseScreen) {
  MakeHero();
  MakeScreen();
  ui->btnPause->Click();
  EXPECT_EQ(engine::Time::timeScale(), 0);
  EXPECT_EQ(ui->curPopup, PopupType::PAUSE);
}

TEST_F(MainUIWorld, AtTheChaptersEndTheResultWaitsForTheVideoChestToClose) {
  MakeHero();
  const engine::Template* screen = engine::TemplateLibrary::Instance().Load("UI/Battle/MainUI");
  ui = screen->Instantiate(world)->GetComponentInChildren<MainUI>(true);
  // A stand-in for the video chest, which lives with the weapons.
  engine::Entity* chestEntity = world.CreateEntity("VideoChest", &ui->entity().transform().parent()->entity());
  chestEntity->SetActive(false);
  PopupUI* chest = chestEntity->AddComponent<PopupUI>();
  chest->popupType = PopupType::GACHA_UI_RV;
  Frames(1);

  EventDispatcher::Instance().PostEvent(EventID::CAMPAIGN_FINISH, nullptr);
  // Several frames pass with the chest open, so a result that was merely opened a frame late would
  // be caught.
  Frames(3);
  EXPECT_TRUE(Shown(chest));
  EXPECT_FALSE(Shown(ui->GetPopup(PopupType::EndGamePlayScene))) << "the result must not open over the chest";

  chest->Close();
  engine::Time::SetTimeScale(1);  // as the chest does when the player closes it
  Frames(1);
  EXPECT_TRUE(Shown(ui->GetPopup(PopupType::EndGamePlayScene)));
  EXPECT_EQ(engine::Time::timeScale(), 0);
}

TEST_F(MainUIWorld, CountersUseTheShortFormat) {
  MakeHero();
  MakeScreen();
  // The totals are set directly and the events make the labels catch up. Thousands keep all their
  // digits with a separator, while millions are shortened to two decimals.
  GameDynamicData::KillCount = 12345;
  GameDynamicData::GoldReceived = 3250000;
  Post(EventID::MONSTER_DIE);
  EventDispatcher::Instance().PostEvent(EventID::CHARACTER_TAKE_GOLD, nullptr, 10);
  EXPECT_EQ(ui->tmpCountMonster->text, "12,345");
  EXPECT_EQ(ui->tmpGoldCollected->text, "3.25M");
}

// The hero dies with or without its revive left; the screen waits 1.2 s of
// real time, the game running slowed meanwhile.
class MainUIDeath : public MainUIWorld, public ::testing::WithParamInterface<bool> {};

// At half speed, 1.3 real seconds are only 0.65 game seconds, so a wait counted in game time would
// still be running at the last checks. IsSurviveSuccess is set to true beforehand so that a change
// to false can only come from the run ending.
TEST_P(MainUIDeath, OpensTheReviveOrEndsTheRunAfterRealSeconds) {
  const bool revive = GetParam();
  MakeHero();
  MakeScreen();
  Listen({EventID::GAME_OVER});
  GameDynamicData::IsAvailableRevive = revive;
  GameDynamicData::IsSurviveSuccess = true;
  engine::Time::SetTimeScale(0.5f);
  Post(EventID::CHARACTER_DIE);
  Advance(1.1);
  EXPECT_EQ(engine::Time::timeScale(), 0.5f);
  Advance(0.2);
  EXPECT_EQ(engine::Time::timeScale(), 0);
  EXPECT_EQ(ui->curPopup, revive ? PopupType::REVIVE : PopupType::EndGamePlayScene);
  EXPECT_EQ(Count(EventID::GAME_OVER), revive ? 0 : 1);
  EXPECT_EQ(GameDynamicData::IsSurviveSuccess, revive) << "only the end screen records a defeat";
}

// Runs the test once with the revive gone and once with it left.
INSTANTIATE_TEST_SUITE_P(ReviveLeft, MainUIDeath, ::testing::Bool());

TEST_F(MainUIWorld, WarningsShowTheirBannerForTheirRealTime) {
  MakeHero();
  MakeScreen();
  const std::tuple<EventID, const char*, double> cases[] = {
      {EventID::WARNING_SUDDEN_ATTACK, "SUDDEN ATTACK", 3.0}, {EventID::WARNING_BOSS_ASSAULT, "BOSS ASSAULT", 5.0}};
  // Each banner is checked 0.1 seconds before and after its end, at 2.9 and 3.1 for the first and
  // 4.9 and 5.1 for the second. The second warning starts only after the first banner has gone.
  for (auto [event, text, seconds] : cases) {
    Post(event);
    EXPECT_TRUE(ui->goWarning->activeSelf());
    EXPECT_EQ(ui->tmpWarning->text, text);
    Advance(seconds - 0.1);
    EXPECT_TRUE(ui->goWarning->activeSelf()) << text;
    Advance(0.2);
    EXPECT_FALSE(ui->goWarning->activeSelf()) << text;
  }
}

}  // namespace
}  // namespace swarmbreak::testing
