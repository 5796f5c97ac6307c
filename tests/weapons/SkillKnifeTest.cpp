/*
 * Checks the knife's fan of bolts, the bonuses it takes from the hero's stats and what it does
 * without a bolt to throw. The constructor puts the pistol away, aims along x and fixes speed,
 * scale and interval, leaving count and waves to the tests. Setting timeRefresh to minus infinity
 * makes a volley due at once, and Watch records the bolts in seen.
 */
#include "weapons/SkillKnife.h"

#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "tests/weapons/MainWeaponFixture.h"

namespace swarmbreak::testing {
namespace {

class SkillKnifeTest : public MainWeaponWorld {
 protected:
  SkillKnifeTest() {
    MakeHero({});
    Skill<MainWeaponSkill>(SkillName::PISTOL).SetDisable();
    knife = &Skill<SkillKnife>(SkillName::KNIFE);
    knife->MultiplySpeedByLevel = {1};
    knife->MultiplyScaleByLevel = {1};
    knife->TimeIntervalByLevel = {5};
    targeting->mainDirect = {1, 0, 0};
  }
  SkillKnife* knife = nullptr;
};

TEST_F(SkillKnifeTest, EachWaveFansOutOneSideStepPerPairEveryBoltLeavingTheHero) {
  struct Bolt {
    float side;  // in side steps of 0.7 to the aim's left
    double at;   // seconds after the first bolt
  };
  struct Case {
    int count;
    int waves;
    std::vector<Bolt> bolts;
    double stampAfter;
  };
  // The middle bolt leaves first and each pair follows 0.04 s after the one before. With two waves
  // 0.2 s follows each wave: the second starts at 0.04 + 0.2 = 0.24, and the stamp falls at 0.28 +
  // 0.2 = 0.48. A single wave adds no such wait.
  const Case cases[] = {
      {5, 1, {{0, 0}, {-1, 0.04}, {1, 0.04}, {-2, 0.08}, {2, 0.08}}, 0.08},
      {3, 2, {{0, 0}, {-1, 0.04}, {1, 0.04}, {0, 0.24}, {-1, 0.28}, {1, 0.28}}, 0.48},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    knife->CountBulletByLevel = {c.count};
    knife->numberSpread = c.waves;
    Learn(SkillName::KNIFE);
    knife->timeRefresh = -std::numeric_limits<float>::infinity();
    seen.clear();
    const float start = engine::Time::time();
    // The latest bolt leaves at 0.28 s and flies for 1 s, so 1.6 s sees it home, while the 5 s
    // interval keeps a second volley out.
    Watch(1.6, 0.002);

    ASSERT_EQ(seen.size(), c.bolts.size());
    for (size_t i = 0; i < seen.size(); ++i) {
      SCOPED_TRACE(i);
      const ShotSighting& bolt = seen[i];
      // Frames last 2 ms and up to three waits are chained, so a bolt can be about 6 ms late.
      EXPECT_NEAR(bolt.realTime - seen[0].realTime, c.bolts[i].at, 0.007);  // each wait ends on a frame
      EXPECT_NEAR(bolt.lastPosition.x, 8, 0.03f);
      EXPECT_NEAR(bolt.lastPosition.y, 0.7f * c.bolts[i].side, 0.02f);
      // Its x axis points back at the hero.
      const engine::Vec2 back = (engine::Vec3{} - bolt.lastPosition).xy().Normalized();
      EXPECT_NEAR(engine::Vec2::FromAngle(bolt.rotation).Dot(back), 1, 1e-3f);
      EXPECT_NEAR(bolt.goneAt - bolt.realTime, 1, 0.005);
    }
    EXPECT_NEAR(knife->timeRefresh - start, c.stampAfter, 0.012);
    Advance(2, 0.01);
    knife->SetDisable();
  }
}

TEST_F(SkillKnifeTest, AnyLearnRereadsTheBoltBonusesAndRestartsTheBar) {
  knife->MultiplyScaleByLevel = {1.2f};
  Learn(SkillName::KNIFE);
  skills->stats.BulletScaleRatio = 1.5f;
  skills->stats.BulletMoveSpeedRatio = 2;
  Learn(SkillName::DAMAGE_BONUS);
  EXPECT_FLOAT_EQ(knife->bulletScaleReal, 1.2f * 1.5f);
  // An unboosted bolt covers 8 units in its 1 s of flight; the ratio of 2 doubles that speed.
  EXPECT_FLOAT_EQ(knife->bulletSpeedReal, 16);
  EXPECT_FLOAT_EQ(knife->TimeCoolDown(), 5);
  EXPECT_TRUE(knife->IsEnable());

  knife->timeRefresh = -std::numeric_limits<float>::infinity();
  Watch(0.05);
  ASSERT_FALSE(seen.empty());
  EXPECT_NEAR(seen[0].scale.x, 1.2f * 1.5f, 1e-5f);
}

TEST_F(SkillKnifeTest, ALevelWithoutABoltSilencesTheWeapon) {
  Learn(SkillName::KNIFE);
  // Emptied after the learn, so the weapon is switched on and finds the list empty when its attack
  // falls due.
  knife->ListBulletByLevel.clear();
  knife->timeRefresh = -std::numeric_limits<float>::infinity();
  Watch(2);
  EXPECT_TRUE(seen.empty());
  EXPECT_EQ(knife->timeRefresh, std::numeric_limits<float>::infinity()) << "the cycle stops, it does not go round empty";
}

}  // namespace
}  // namespace swarmbreak::testing
