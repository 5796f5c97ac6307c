#include "weapons/KunaiSkill.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "battle/CooldownBarSprite.h"
#include "battle/ShowerCooldownBar.h"
#include "common/EventDispatcher.h"
#include "tests/weapons/MainWeaponFixture.h"

namespace swarmbreak::testing {
namespace {

constexpr float Infinity = std::numeric_limits<float>::infinity();

class KunaiSkillTest : public MainWeaponWorld {
 protected:
  KunaiSkillTest() {
    MakeHero({});
    kunai = &Skill<KunaiSkill>(SkillName::PISTOL);
  }
  // The hero walks up at one unit per second of game time.
  void WalkUp() { hero->transform().Translate({0, 0.01f, 0}); }

  KunaiSkill* kunai = nullptr;
};

TEST_F(KunaiSkillTest, TheHeroStartsWithTheKunaiReadyForTheCooldownBar) {
  EXPECT_EQ(kunai->Level(), 1);
  EXPECT_TRUE(kunai->IsEnable());
  EXPECT_FLOAT_EQ(kunai->TimeCoolDown(), kunai->CurTimeInterval());
}

TEST_F(KunaiSkillTest, AVolleyLeavesFromTheHerosSuccessivePositionsAlongOneAim) {
  Learn(SkillName::PISTOL, 2);  // level 3: three kunai, 0.9 s apart, speed 1.2, scale 1.1
  ASSERT_EQ(kunai->CurCountBullet(), 3);
  PlaceOpponent({3, 0.01f, 0});  // straight along x from where the hero aims
  kunai->timeRefresh = -Infinity;

  Watch(1.6, 0.01, [this] { WalkUp(); });

  ASSERT_EQ(seen.size(), 6u);
  const float flight = 8 * 1.2f;
  for (int i = 0; i < 3; ++i) {
    const ShotSighting& shot = seen[i];
    SCOPED_TRACE(i);
    EXPECT_NEAR(shot.realTime - seen[0].realTime, 0.1 * i, 0.011);
    // Each leaves from where the hero stood at its step, all along the first aim.
    EXPECT_NEAR(shot.position.y - seen[0].position.y, 0.1f * i, 0.012f);
    EXPECT_NEAR(shot.position.x, 0, 0.1f);  // seen one frame into its flight
    EXPECT_NEAR(shot.rotation, 0, 1e-3f);
    EXPECT_NEAR(shot.scale.x, 1.1f, 1e-5f);
    EXPECT_NEAR(shot.lastPosition.x, flight, 0.15f);
    EXPECT_NEAR(shot.lastPosition.y, shot.position.y, 1e-4f);
    EXPECT_NEAR(shot.goneAt - shot.realTime, 1.0, 0.02);
  }
  // The next volley one interval after the volley's end, 300 ms past its first kunai;
  // pooled kunai come back unscaled, so they are not scaled twice.
  EXPECT_NEAR(seen[3].realTime - seen[0].realTime, 0.3 + 0.9, 0.03);
  for (int i = 3; i < 6; ++i) EXPECT_NEAR(seen[i].scale.x, 1.1f, 1e-5f);
}

TEST_F(KunaiSkillTest, TheBarIsEmptyDuringAVolleyAndFillsAfterIt) {
  PlaceOpponent({-2, 1, 0});
  kunai->timeRefresh = -Infinity;
  Frames(2);  // the volley starts, then the bar reads its running stamp
  EXPECT_EQ(kunai->TimeRemaining(), -Infinity);
  Advance(0.1 + 0.5, 0.01);  // one kunai at level 1, then half a second
  EXPECT_NEAR(kunai->TimeRemaining(), 0.5f, 0.03f);
  const engine::Vec2 aim = kunai->mainDirect.xy();
  EXPECT_NEAR(aim.x, -2 / std::sqrt(5.0f), 1e-4f);
  EXPECT_NEAR(aim.y, 1 / std::sqrt(5.0f), 1e-4f);
}

TEST_F(KunaiSkillTest, WithNoOpponentInViewTheVolleyFiresNothingAndTheCycleGoesOn) {
  PlaceOpponent({20, 0, 0});  // off screen
  kunai->timeRefresh = -Infinity;
  Watch(0.05);
  EXPECT_TRUE(seen.empty());
  EXPECT_LT(kunai->timeRefresh, engine::Time::time());
  EXPECT_NEAR(kunai->TimeRemaining(), 0.05f, 0.02f);
}

TEST_F(KunaiSkillTest, ALevelWithoutAKunaiSilencesTheWeapon) {
  kunai->ListBulletByLevel.resize(0);
  PlaceOpponent({2, 0, 0});
  kunai->timeRefresh = -Infinity;
  Watch(2);
  EXPECT_TRUE(seen.empty());
  EXPECT_EQ(kunai->timeRefresh, Infinity);
}

TEST_F(KunaiSkillTest, TheShotSpeedFollowsTheBonusOnlyAtTheKunaisOwnLevel) {
  skills->stats.BulletMoveSpeedRatio = 1.5f;
  Learn(SkillName::DAMAGE_BONUS);
  EXPECT_FLOAT_EQ(kunai->bulletSpeedReal, 8);
  Learn(SkillName::PISTOL);
  EXPECT_FLOAT_EQ(kunai->bulletSpeedReal, 8 * 1.1f * 1.5f);
}

TEST_F(KunaiSkillTest, AnyLearnRestartsTheBarAtTheNewIntervalAndAnEvolutionSwitchesItOff) {
  Advance(0.3, 0.01);
  skills->stats.ReduceTimeCoolDown = 0.5f;
  Learn(SkillName::DAMAGE_BONUS);
  EXPECT_FLOAT_EQ(kunai->TimeCoolDown(), 0.5f);
  EXPECT_EQ(kunai->TimeRemaining(), 0);
  kunai->SetDisable();
  EXPECT_FALSE(kunai->IsEnable());
}

TEST_F(KunaiSkillTest, TheBarUnderTheHeroFollowsTheKunaiAndCallsTheSwingOncePerCycle) {
  auto* shower = hero->entity().AddComponent<ShowerCooldownBar>();
  int swings = 0;
  EventDispatcher::Instance().RegisterListener(EventID::MAIN_WEAPON_ACTION, this,
                                               [&swings](engine::Component*, const EventParam&) { ++swings; });
  Learn(SkillName::DAMAGE_BONUS);  // the bar looks for the main weapon after a learn
  ASSERT_NE(shower->bar, nullptr);
  EXPECT_EQ(shower->bar->source(), kunai);
  PlaceOpponent({2, 0, 0});
  kunai->timeRefresh = -Infinity;

  // Volleys of one kunai at 0, 1.1 and 2.2 s, the fourth due at 3.3 s: a swing
  // as the first goes (its bar starts full), then one at 80 % of each wait.
  Advance(0.05, 0.01);
  EXPECT_EQ(swings, 1);
  Advance(0.8, 0.01);
  EXPECT_EQ(swings, 1);
  Advance(0.1, 0.01);
  EXPECT_EQ(swings, 2);
  Advance(2.3, 0.01);
  EventDispatcher::Instance().RemoveListeners(this);
  EXPECT_EQ(swings, 4);
}

}  // namespace
}  // namespace swarmbreak::testing
