/*
 * Plays the claw against a simulated clock and checks when its strikes come out, where they stand,
 * how large they are and when they end. The constructor switches the pistol off, so the sightings
 * that Watch gathers in seen can be counted as claw strikes. Each test learns the claw first, then
 * moves time on.
 */
#include "weapons/SkillClaw.h"

#include <gtest/gtest.h>

#include "tests/weapons/MainWeaponFixture.h"

namespace swarmbreak::testing {
namespace {

class SkillClawTest : public MainWeaponWorld {
 protected:
  SkillClawTest() {
    MakeHero({});
    Skill<MainWeaponSkill>(SkillName::PISTOL).SetDisable();
    claw = &Skill<SkillClaw>(SkillName::CLAW);
    targeting->mainDirect = {1, 0, 0};
  }
  SkillClaw* claw = nullptr;
};

TEST_F(SkillClawTest, ItKeepsStrikingAheadOfTheHeroWhileTheHeroIsDead) {
  Learn(SkillName::CLAW);  // every 1 s after the last strike ended; its stamp starts at 0
  hero->SetHpRemaining(0);
  ASSERT_FALSE(hero->IsAlive());

  // The first strike comes at 1.0 s and ends at 1.4, the second at 2.4, so a window of 2.5 s holds
  // exactly two.
  Watch(1.0 + 0.4 + 1.0 + 0.1);

  ASSERT_EQ(seen.size(), 2u);
  EXPECT_NEAR(seen[0].realTime, 1.0, 0.02);
  EXPECT_NEAR(seen[1].realTime - seen[0].realTime, 0.4 + 1.0, 0.03);
  for (const ShotSighting& strike : seen) {
    EXPECT_NEAR(strike.position.x, 1.5f, 1e-4f);
    EXPECT_NEAR(strike.position.y, 0, 1e-4f);
    EXPECT_NEAR(strike.rotation, -90, 1e-3f);  // its up axis along the facing
  }
  EXPECT_NEAR(seen[0].goneAt - seen[0].realTime, 0.4, 0.02);
}

TEST_F(SkillClawTest, TheStrikeReachesFurtherWithItsScaleAndTheBarKeepsItsTime) {
  claw->MultiplyScaleByLevel = {2};
  Learn(SkillName::CLAW);
  Advance(0.3, 0.01);
  skills->stats.ReduceTimeCoolDown = 0.5f;
  Learn(SkillName::DAMAGE_BONUS);
  EXPECT_FLOAT_EQ(claw->bulletScaleReal, 2);
  EXPECT_FLOAT_EQ(claw->TimeCoolDown(), 0.5f);
  EXPECT_GT(claw->TimeRemaining(), 0.25f);  // not restarted by the learn

  // The stamp is still 0, so the halved bar fills at 0.5 s, inside the window that closes at 0.6.
  Watch(0.3);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_NEAR(seen[0].position.x, 1.5f * 2, 1e-4f);
  EXPECT_NEAR(seen[0].scale.x, 2, 1e-5f);
}

TEST_F(SkillClawTest, AStrikeOutWhenTheClawEvolvesEndsWithIt) {
  Learn(SkillName::CLAW);
  // The strike comes out at 1.0 s and lasts 0.4, so at 1.05 it is still out when the evolution is
  // learned.
  Watch(1.05);
  ASSERT_EQ(seen.size(), 1u);
  const engine::EntityRef strike = seen[0].shot;
  ASSERT_NE(world.Resolve(strike), nullptr);

  Learn(SkillName::CLAW_S);
  EXPECT_EQ(world.Resolve(strike), nullptr) << "back in the pool at once";
  Watch(1);
  EXPECT_EQ(world.Resolve(strike), nullptr);
}

}  // namespace
}  // namespace swarmbreak::testing
