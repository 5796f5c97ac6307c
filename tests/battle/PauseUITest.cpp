/*
 * Checks the pause screen: it stops and resumes the game, lists the skills learned in this run,
 * and leads home without ending the run as a defeat. Tests open it through the battle screen's
 * pause button, as a player would.
 */
#include "battle/PauseUI.h"

#include <gtest/gtest.h>

#include "battle/ElementSkillLearned.h"
#include "tests/battle/EndRunFixture.h"

namespace swarmbreak::testing {
namespace {

class PauseUITest : public EndRunWorld {
 protected:
  // Waits out the opening zoom before the popup is used. It returns nothing because ASSERT_TRUE
  // needs a void function.
  void PauseRun() {
    MakeHero();
    MakeScreen();
    Click(ui->btnPause);
    Advance(PopupUI::ZoomDuration);
    ASSERT_TRUE(Shown(pause));
  }
  static int LitStars(const ElementSkillLearned& slot) {
    int lit = 0;
    for (engine::Entity* star : slot.stars) lit += star->activeSelf();
    return lit;
  }
};

TEST_F(PauseUITest, ThePauseButtonStopsTheGameAndResumeStartsItAgain) {
  PauseRun();
  EXPECT_EQ(engine::Time::timeScale(), 0);
  EXPECT_EQ(ui->curPopup, PopupType::PAUSE);
  EXPECT_FALSE(pause->isClose);

  Click(pause->btnResume);
  EXPECT_EQ(engine::Time::timeScale(), 1);
  EXPECT_FALSE(Shown(pause));
  EXPECT_TRUE(pause->isClose);
}

TEST_F(PauseUITest, SlotsShowTheRunsSkillsInLearningOrderAtTheirLevels) {
  MakeHero();
  MakeScreen();
  // The pistol comes first and is learned twice, so it takes the first weapon slot with two stars.
  // The ball would take the second slot, and the damage bonus goes to the support slots instead.
  for (SkillName skill : {SkillName::PISTOL, SkillName::BALL, SkillName::PISTOL, SkillName::DAMAGE_BONUS})
    progress->LearnSkill(skill);
  // Kept before the resize, which drops the slot from the list but leaves its object on the screen
  // to be checked.
  ElementSkillLearned* cutOff = pause->WeaponSkillElements[1];
  pause->WeaponSkillElements.resize(1);  // fewer slots than weapons learned
  Click(ui->btnPause);

  const ElementSkillLearned& pistol = *pause->WeaponSkillElements[0];
  EXPECT_TRUE(pistol.entity().activeSelf());
  EXPECT_EQ(pistol.imgIcon->sprite, "icon_skill_pistol");
  EXPECT_EQ(LitStars(pistol), 2);
  EXPECT_FALSE(Shown(cutOff)) << "a skill beyond the slots is not shown";

  const ElementSkillLearned& bonus = *pause->SupportSkillElements[0];
  EXPECT_TRUE(bonus.entity().activeSelf());
  EXPECT_EQ(bonus.imgIcon->sprite, "icon_skill_damage_bonus");
  EXPECT_EQ(LitStars(bonus), 1);
  for (size_t i = 1; i < pause->SupportSkillElements.size(); ++i)
    EXPECT_FALSE(pause->SupportSkillElements[i]->entity().activeSelf()) << i;
}

TEST_F(PauseUITest, GoingHomeAbandonsTheRunAtNormalSpeedGrantingNothing) {
  PauseRun();
  Listen({EventID::GAME_OVER});
  // Compared before and after, so the test does not depend on what the profile starts with.
  const int64_t gold = Gold();
  Click(pause->btnHome);
  Frames(1);
  EXPECT_TRUE(homeLoaded);
  EXPECT_EQ(engine::Time::timeScale(), 1);
  // Leaving is not a defeat, so no GAME_OVER goes out.
  EXPECT_EQ(Count(EventID::GAME_OVER), 0);
  EXPECT_EQ(Gold(), gold);
}

}  // namespace
}  // namespace swarmbreak::testing
