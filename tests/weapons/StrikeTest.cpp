/*
 * Checks weapons that strike a place: chain lightning and its evolution, the rain, the evolved
 * quake and the ballista. A test fixes the bullet count where it matters, places monsters, and
 * sets timeRefresh far in the past so that learning the skill leads to an attack straight away.
 * Watch then gathers the strikes with their times and positions, while the ballista is followed
 * through its own list of standing ones. Expected times are counted from the first strike, not
 * from the learn.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "tests/weapons/ArsenalFixture.h"
#include "weapons/ChainLightningS.h"
#include "weapons/ChainLightningSkill.h"
#include "weapons/SkillBalista.h"
#include "weapons/SkillElement.h"
#include "weapons/SkillSonicBoom.h"

namespace swarmbreak::testing {
namespace {

using StrikeTest = ArsenalWorld;

TEST_F(StrikeTest, ChainLightningStrikesMonstersOnScreenOneAfterAnother) {
  auto& lightning = Skill<ChainLightningSkill>(SkillName::CHAIN_LIGHTNING);
  lightning.CountBulletByLevel = {4};
  lightning.timeRefresh = -100;
  const engine::Vec3 monsters[] = {{1, 2, 0}, {-2, -3, 0}};
  for (engine::Vec3 at : monsters) PlaceOpponent(at);
  PlaceOpponent({30, 0, 0});  // far off screen: never struck
  Learn(SkillName::CHAIN_LIGHTNING);
  // Four strikes 0.1 s apart take 0.3 s, so 0.45 s leaves room for the last one.
  Watch(0.45);
  ASSERT_EQ(seen.size(), 4u);
  for (size_t i = 0; i < seen.size(); ++i) {
    const engine::Vec3 at = seen[i].position;
    // Four strikes fall on two monsters, so some are struck again. Which one is hit is left open;
    // the position must match one of them exactly.
    EXPECT_TRUE(std::any_of(std::begin(monsters), std::end(monsters), [&](engine::Vec3 m) { return m == at; }))
        << at.x << ", " << at.y;
    if (i > 0) {
      EXPECT_NEAR(seen[i].realTime - seen[i - 1].realTime, 0.1, 0.015);
    }
  }
}

TEST_F(StrikeTest, ChainLightningWithNobodyOnScreenStrikesNothingAndGoesRoundAgain) {
  auto& lightning = Skill<ChainLightningSkill>(SkillName::CHAIN_LIGHTNING);
  lightning.timeRefresh = -100;
  Learn(SkillName::CHAIN_LIGHTNING);
  Frames(1);
  EXPECT_TRUE(ShotsOut().empty());
  // A stamp left at infinity would keep the interval from ever running out, and the weapon would
  // fall silent.
  EXPECT_LT(lightning.timeRefresh, engine::Time::time() + 1e-3f) << "the cycle is not left running";
}

TEST_F(StrikeTest, TheEvolvedLightningStrikesOneSpotThenFollowsUpEvery600Ms) {
  auto& lightning = Skill<ChainLightningS>(SkillName::CHAIN_LIGHTNING_S);
  lightning.CountBulletByLevel = {3};
  lightning.timeRefresh = -100;
  engine::Entity* monster = PlaceOpponent({1, 2, 0});
  Learn(SkillName::CHAIN_LIGHTNING_S);
  // The spot is chosen in this frame, while the monster is still at (1, 2); moving it afterwards
  // shows whether the later strikes follow it.
  Frames(1);
  monster->transform().SetPosition({2, 3, 0});  // it walks off; the strikes do not follow
  // The strikes fall at 0, 0.6 and 1.2 s, so 1.3 s takes in all three.
  Watch(1.3);
  ASSERT_EQ(seen.size(), 3u);
  for (const ShotSighting& strike : seen) EXPECT_EQ(strike.position, (engine::Vec3{1, 2, 0}));
  EXPECT_NEAR(seen[1].realTime - seen[0].realTime, 0.6, 0.03);
  EXPECT_NEAR(seen[2].realTime - seen[0].realTime, 1.2, 0.03);
  EXPECT_NEAR(lightning.timeRefresh, seen[2].realTime, 0.02) << "the next attack counts from the last strike";
}

TEST_F(StrikeTest, TheRainLandsOnTheRingAroundTheHero) {
  auto& rain = Skill<SkillElement>(SkillName::RAIN_FIRE);
  rain.CountBulletByLevel = {30};
  rain.timeRefresh = -100;
  Learn(SkillName::RAIN_FIRE);
  // Thirty drops at 0.05 s apart are out within about 1.5 s.
  Watch(2.2);
  ASSERT_EQ(seen.size(), 30u);
  for (const ShotSighting& drop : seen) {
    const float distance = (drop.position - HeroAt()).xy().Magnitude();
    // The ring runs from 5 to 6 units from the hero; the small slack is for float rounding.
    EXPECT_GE(distance, 5.0f - 1e-4f);
    EXPECT_LE(distance, 6.0f + 1e-4f);
  }
  EXPECT_NEAR(seen[1].realTime - seen[0].realTime, 0.05, 0.02);
}

TEST_F(StrikeTest, TheEvolvedQuakePoundsTwiceEachWithShockWavesUpAndDown) {
  auto& quake = Skill<SkillSonicBoom>(SkillName::SONIC_BOOM_S);
  quake.CountBulletByLevel = {2};
  quake.MultiplyScaleByLevel = {1};
  quake.timeRefresh = -100;
  Learn(SkillName::SONIC_BOOM_S);
  // The second pound comes at 0.35 s and its waves last 1.5 s, so they are gone by about 1.85.
  Watch(2.0);
  std::vector<ShotSighting> pounds, waves;
  // The pounds stand where they came out; the waves travel.
  for (const ShotSighting& s : seen) (std::abs(s.lastPosition.y - s.position.y) > 1 ? waves : pounds).push_back(s);
  ASSERT_EQ(pounds.size(), 2u);
  EXPECT_NEAR(pounds[1].realTime - pounds[0].realTime, 0.35, 0.02);
  // Two pounds send one wave up and one down each.
  ASSERT_EQ(waves.size(), 4u);
  for (const ShotSighting& wave : waves) {
    EXPECT_NEAR(std::abs(wave.lastPosition.y), 10, 0.05f) << "ten units up or down";
    EXPECT_NEAR(wave.goneAt - wave.realTime, 1.5, 0.03);
  }
}

TEST_F(StrikeTest, ABallistaStandsEightSecondsAndTwoCanStandAtOnce) {
  auto& ballista = Skill<SkillBalista>(SkillName::BALISTA);
  Learn(SkillName::BALISTA);
  // The first ballista is due down at 8 s and the second, placed at 3 s, at 11. The checks fall at
  // 3.0, at 3.0 + 5.1 = 8.1 and at 11.1, the last two just after each is due.
  Advance(3.0, 0.05);
  Learn(SkillName::BALISTA);
  EXPECT_EQ(ballista.listBalista.size(), 2u);
  for (engine::EntityRef ref : ballista.listBalista)
    EXPECT_LE((world.Resolve(ref)->transform().position() - HeroAt()).xy().Magnitude(), 2.0f + 1e-4f);
  Advance(5.1, 0.05);
  EXPECT_EQ(ballista.listBalista.size(), 1u) << "the first is taken down after 8 s";
  Advance(3.0, 0.05);
  EXPECT_TRUE(ballista.listBalista.empty());
}

TEST_F(StrikeTest, AStandingBallistaShootsBoltsAtTheNearestMonsterInReach) {
  engine::Entity* monsters[] = {PlaceOpponent({4, 0, 0}), PlaceOpponent({0, 2.5f, 0})};
  PlaceOpponent({30, 0, 0});  // out of reach
  Learn(SkillName::BALISTA);
  Frames(1);
  const auto bolts = Out("Balista");
  ASSERT_EQ(bolts.size(), 1u);
  // The ballista stands somewhere within 2 units of the hero, so which monster is nearest is
  // worked out from the bolt itself and not from the hero.
  const engine::Vec3 from = bolts[0]->transform().position();
  auto distance = [&](engine::Entity* m) { return (m->transform().position() - from).xy().Magnitude(); };
  engine::Entity* nearest = distance(monsters[0]) < distance(monsters[1]) ? monsters[0] : monsters[1];
  const engine::Vec2 toMonster = (nearest->transform().position() - from).xy().Normalized();
  // The cosine of 0.99 allows the bolt to point about 8 degrees off the monster.
  EXPECT_GT(bolts[0]->transform().right().Dot(toMonster), 0.99f);
}

}  // namespace
}  // namespace swarmbreak::testing
