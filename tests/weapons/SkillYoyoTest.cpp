/*
 * Follows yoyos from the throw to their return and checks the timing of the next throw, the blasts
 * of the evolved form and the clean-up on switch-off. The constructor sets three yoyos and a 0.5 s
 * interval, then learns another skill so that the weapon takes them up. A yoyo is held in bullets
 * or bulletsReturn while it is out, and timeRefresh stays at infinity until the last one is back.
 * Only then does the interval start to run.
 */
#include "weapons/SkillYoyo.h"

#include <algorithm>
#include <map>

#include <gtest/gtest.h>

#include "tests/weapons/ThrowFixture.h"

namespace swarmbreak::testing {
namespace {

class SkillYoyoTest : public ThrowWorld {
 protected:
  SkillYoyoTest() : yoyo(LearnWeapon<SkillYoyo>(SkillName::YOYO)) {
    yoyo.MultiplySpeedByLevel = {1};
    yoyo.CountBulletByLevel = {3};
    yoyo.TimeIntervalByLevel = {0.5f};
    Learn(SkillName::DAMAGE_BONUS);
  }
  SkillYoyo& yoyo;
};

TEST_F(SkillYoyoTest, YoyosFlyOutToFarPointsAndComeBackToTheHeroWhereverItWalked) {
  yoyo.timeRefresh = -Infinity;
  std::map<uint32_t, float> farthest;  // by yoyo, its greatest distance from the hero
  // The hero walks right at one unit per second while the yoyos are out.
  Watch(6, 0.01, [&] {
    hero->transform().Translate({0.01f, 0, 0});
    for (engine::Entity* out : ShotsOut()) {
      const float d = engine::Vec2::Distance(out->transform().position().xy(), hero->transform().position().xy());
      farthest[out->ref().slot] = std::max(farthest[out->ref().slot], d);
    }
  });
  // A later throw may begin inside the 6 s, so there can be more than three; the first three are
  // the volley under test.
  ASSERT_GE(seen.size(), 3u);
  const double start = seen[0].realTime;
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const ShotSighting& thrown = seen[i];
    EXPECT_NEAR(thrown.realTime - start, 0.08 * i, 0.011);
    ASSERT_GE(thrown.goneAt, 0) << "every yoyo is back";
    EXPECT_GE(farthest[thrown.shot.slot], SkillYoyo::MinThrowDistance - 0.2f);
    // Back to the pool within reach of the hero, who stood (goneAt - start) units right by then.
    const float heroX = static_cast<float>(thrown.goneAt - start);
    EXPECT_NEAR(thrown.lastPosition.x, heroX, SkillYoyo::ArrivalDistance + 0.1f);
    EXPECT_NEAR(thrown.lastPosition.y, 0, SkillYoyo::ArrivalDistance + 0.1f);
  }
}

TEST_F(SkillYoyoTest, TheNextThrowIsTimedFromTheLastYoyoBack) {
  yoyo.timeRefresh = -Infinity;
  Watch(0.5, 0.01);
  EXPECT_EQ(yoyo.timeRefresh, Infinity) << "out and coming back";
  // Play until the last is back.
  for (int i = 0; i < 800 && yoyo.timeRefresh == Infinity; ++i) Advance(0.01, 0.01);
  // The loop gives up after 800 steps, 8 s of play, so this tells a real return from a timeout.
  ASSERT_NE(yoyo.timeRefresh, Infinity);
  EXPECT_TRUE(yoyo.bulletsReturn.empty());
  EXPECT_TRUE(yoyo.bullets.empty());
  const float back = yoyo.timeRefresh;
  const size_t thrown = seen.size();
  // 0.45 s is just short of the 0.5 s interval and the further 0.1 s passes it, so the next throw
  // must fall in the second window.
  Watch(0.45, 0.01);
  EXPECT_EQ(seen.size(), thrown) << "nothing before the interval";
  Watch(0.1, 0.01);
  EXPECT_GT(seen.size(), thrown);
  EXPECT_GT(seen.back().realTime, back + 0.5 - 0.02);
}

TEST_F(SkillYoyoTest, EveryThrowGoesAtLeastTheMinimumDistanceFromTheHero) {
  // The far point is drawn at random, so one draw would prove little. The hero stands at the
  // origin, which makes the length of rdPos the distance from him.
  for (int i = 0; i < 200; ++i) {
    yoyo.FindOpponent();
    EXPECT_GE(engine::Vec2(yoyo.rdPos.xy()).Magnitude(), SkillYoyo::MinThrowDistance);
  }
}

TEST_F(SkillYoyoTest, ReturningYoyosThatLeaveBlastsLeaveThemAllAtOnceAtMostEveryInterval) {
  SkillYoyo& evolved = Skill<SkillYoyo>(SkillName::YOYO_S);
  Learn(SkillName::YOYO_S);
  ASSERT_TRUE(evolved.isExplosion);
  evolved.CountBulletByLevel = {2};
  evolved.timeRefresh = -Infinity;
  Watch(4, 0.01);
  // Yoyos leave the hero; blasts come out along their way back.
  std::map<double, int> blastsAt;
  // Yoyos come out at the hero, at the origin, so a sighting first met more than 0.3 away is a
  // blast. Blasts of one frame share the same realTime and are counted under one key.
  for (const ShotSighting& s : seen)
    if (engine::Vec2(s.position.xy()).Magnitude() > 0.3f) ++blastsAt[s.realTime];
  ASSERT_GE(blastsAt.size(), 2u);
  double last = -1;
  for (const auto& [at, count] : blastsAt) {
    // Two yoyos are thrown, so one moment can hold two blasts at most.
    EXPECT_LE(count, 2);
    if (last >= 0) {
      EXPECT_GE(at - last, evolved.burnTimeInterval - 1e-6);
    }
    last = at;
  }
}

TEST_F(SkillYoyoTest, SwitchedOffMidFlightItsYoyosGoBackToThePool) {
  yoyo.timeRefresh = -Infinity;
  // The three leave at 0, 0.08 and 0.16 s, so all have been thrown by the time the weapon is
  // switched off.
  Watch(0.3, 0.01);
  ASSERT_FALSE(ShotsOut().empty());
  yoyo.SetDisable();
  Advance(0.02, 0.01);
  EXPECT_TRUE(ShotsOut().empty());
  EXPECT_TRUE(yoyo.bullets.empty());
  EXPECT_TRUE(yoyo.bulletsReturn.empty());
}

}  // namespace
}  // namespace swarmbreak::testing
