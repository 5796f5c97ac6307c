/*
 * Fires three scatter weapons and checks how many shots leave, when, and where they end. Each test
 * learns a weapon, swaps its per-level tables for single entries and sets its stamp to minus
 * infinity so that the next update fires. Watch then records the shots in seen, and the ten-second
 * interval keeps a second volley out of the watched span.
 */
#include <gtest/gtest.h>

#include "tests/weapons/ThrowFixture.h"
#include "weapons/BricksSkill.h"
#include "weapons/SkillLaserS_2.h"
#include "weapons/SkillStormS.h"

namespace swarmbreak::testing {
namespace {

class BurstSkillsTest : public ThrowWorld {};

TEST_F(BurstSkillsTest, TheEvolvedStormBurstsEightWaysWhateverItsCount) {
  SkillStormS& storm = LearnWeapon<SkillStormS>(SkillName::STORM_S);
  storm.CountBulletByLevel = {3};
  storm.TimeIntervalByLevel = {10};
  storm.timeRefresh = -Infinity;
  Watch(1.1, 0.01);
  ASSERT_EQ(seen.size(), 8u);
  const float expected[] = {90, -90, 45, 0, -45, 135, 180, -135};
  for (int i = 0; i < 8; ++i) {
    SCOPED_TRACE(i);
    float angle = AngleTo(seen[i].lastPosition);
    // The shot along -x may be measured as just above -180 degrees; adding 360 turns -179.9 into
    // 180.1, which the tolerance accepts.
    if (expected[i] == 180 && angle < 0) angle += 360;
    EXPECT_NEAR(angle, expected[i], 0.5f);
    EXPECT_NEAR(engine::Vec2(seen[i].lastPosition.xy()).Magnitude(), storm.lifeTimeBullet * storm.bulletSpeedReal, 0.1f);
  }
}

TEST_F(BurstSkillsTest, TheLaserScatterFliesEachShotToItsOwnFarPointAndStampsASecondLater) {
  SkillLaserS_2& laser = LearnWeapon<SkillLaserS_2>(SkillName::LASER_S_2);
  laser.CountBulletByLevel = {4};
  laser.TimeIntervalByLevel = {10};
  laser.timeRefresh = -Infinity;
  Advance(0.01, 0.01);
  const float fired = engine::Time::time();
  // The stamp stays at infinity while the scatter is still out, so no new volley can start; the
  // real stamp comes about a second after firing.
  EXPECT_EQ(laser.timeRefresh, Infinity);
  Watch(1.2, 0.01);
  EXPECT_NEAR(laser.timeRefresh - fired, 1, 0.02f);
  int shots = 0;
  // Sightings first seen away from the hero are passed over, so only what starts within half a
  // unit of the origin counts as a shot.
  for (const ShotSighting& s : seen)
    if (engine::Vec2(s.position.xy()).Magnitude() < 0.5f) {
      ++shots;
      EXPECT_GE(engine::Vec2(s.lastPosition.xy()).Magnitude(), SkillLaserS_2::MinShotDistance - 0.1f);
    }
  EXPECT_EQ(shots, 4);
}

TEST_F(BurstSkillsTest, BricksLandOnTheAuthoredArcBelowTheHeroAfterTheirLob) {
  BricksSkill& bricks = LearnWeapon<BricksSkill>(SkillName::BRICKS);
  bricks.MultiplySpeedByLevel = {1};
  bricks.CountBulletByLevel = {3};
  bricks.TimeIntervalByLevel = {10};
  hero->transform().SetPosition({20, 30, 0});  // far from the world's origin
  bricks.RefreshTime = -Infinity;
  Watch(3.6, 0.01);
  ASSERT_EQ(seen.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(seen[i].realTime - seen[0].realTime, 0.08 * i, 0.011);
    EXPECT_NEAR(seen[i].goneAt - seen[i].realTime, BricksSkill::FlightSeconds, 0.03);
    const engine::Vec3 fromHero = seen[i].lastPosition - engine::Vec3{20, 30, 0};
    // 117 is 6 * 6 + 9 * 9: at this radius, y at or below -9 keeps x within 6 units either side of
    // the hero.
    EXPECT_NEAR(engine::Vec2(fromHero.xy()).Magnitude(), std::sqrt(117.0f), 0.1f);
    EXPECT_LE(fromHero.y, -9 + 0.1f);
  }
  // LandingPoint is relative to the hero: halfway along the arc gives about (0, -10.82) although
  // the hero stands at (20, 30).
  const engine::Vec3 middle = bricks.LandingPoint(0.5f);
  EXPECT_NEAR(middle.x, 0, 1e-4f);
  EXPECT_NEAR(middle.y, -std::sqrt(117.0f), 1e-4f);
}

}  // namespace
}  // namespace swarmbreak::testing
