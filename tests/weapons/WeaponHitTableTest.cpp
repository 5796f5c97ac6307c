/*
 * Checks what a weapon's area or shot does to a monster by its tag: the hits on first touch, the
 * knock-back or slow, and the repeats while the two stay in contact. Tests put monsters and tagged
 * areas in the same spot, then Play runs physics steps of 0.02 s and the hits are recorded with
 * skill, scale and time. Repeats are spaced by timers, and a hit can land only on a physics step,
 * so gaps come out a little longer than the interval.
 */
#include "weapons/WeaponHitTable.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "tests/weapons/ShotFixture.h"
#include "weapons/BulletBase.h"

namespace swarmbreak {
namespace {

using testing::SkillHitRecord;
using testing::TestEnemy;

class WeaponHitTableTest : public testing::ShotWorld {
 protected:
  // The scales of the hits one monster took, in order.
  std::vector<float> Scales(const TestEnemy& monster) {
    std::vector<float> out;
    for (const SkillHitRecord& hit : HitsOn(monster)) out.push_back(hit.scale);
    return out;
  }
  // Every gap between two hits on the monster is more than `interval` and
  // no more than one physics step longer.
  void ExpectSpacing(const TestEnemy& monster, float interval) {
    const std::vector<SkillHitRecord> taken = HitsOn(monster);
    for (size_t i = 1; i < taken.size(); ++i) {
      const float gap = taken[i].time - taken[i - 1].time;
      EXPECT_GT(gap, interval) << "hit " << i;
      // 0.02 s is the physics step; the extra 0.001 takes up float rounding.
      EXPECT_LE(gap, interval + 0.021f) << "hit " << i;
    }
  }
};

TEST_F(WeaponHitTableTest, FirstTouchDealsTheRowsHitsAndEffects) {
  struct Case {
    const char* tag;
    SkillName skill;
    // Counted over the first physics step alone, so an area that hurts only by staying has 0 here.
    int hits;
    float scale;
    float speedAfter;  // the monster walks at 1 when untouched
    int burnTicks;     // later hits at 0.4 by burning
  };
  // In speedAfter a negative value is a knock-back, 0 a stop, 0.3 a slow and 1 no effect on the
  // walk.
  const Case cases[] = {
      {"Kunai", SkillName::PISTOL, 1, 1, -3, 0},
      {"KatanaS", SkillName::SWORD_S, 4, 1, -2, 0},
      {"ShieldS_2", SkillName::DANCING_SWORD_S, 3, 1, -3, 0},
      {"GrenadeS", SkillName::GRENADE_LAUNCHER_S, 1, 1, -4, 0},
      {"Brick", SkillName::BRICKS, 1, 1, 1, 0},
      {"KatanaLightning", SkillName::L_KATANA, 1, 1, 0, 0},
      {"KatanaLightningS", SkillName::L_KATANA_S, 3, 1, 0, 5},
      {"SonicBoom", SkillName::SONIC_BOOM, 1, 1, 0.3f, 0},
      {"DoctorStrange", SkillName::MEGA_METEOR, 1, 1, 0.3f, 0},  // the slow comes after the knock-back
      {"Claw_S", SkillName::CLAW_S, 1, 1, -3, 8},
      {"RainFire", SkillName::RAIN_FIRE, 1, 1, 1, 4},
      {"RainIce", SkillName::RAIN_ICE, 1, 1, 0.3f, 0},
      {"StormS_Tick", SkillName::STORM_S, 1, 0.3f, 1, 0},
      {"BottleGas", SkillName::BOTTLE_GAS, 0, 0, 1, 0},  // its hits come only while it stays
      {"GravityFieldS", SkillName::GRAVITY_FIELD_S, 0, 0, 1, 0},
      {"DoctorStrange2", SkillName::NONE, 0, 0, 1, 0},
  };
  std::vector<TestEnemy*> monsters;
  for (size_t i = 0; i < std::size(cases); ++i) {
    // Five units apart, so that each monster is touched by its own area and not by its
    // neighbour's.
    const engine::Vec3 at{5.0f * static_cast<float>(i), 0};
    monsters.push_back(MakeMonster(at));
    PlaceArea(cases[i].tag, at);
  }
  Play(0.02);
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.tag);
    const TestEnemy& monster = *monsters[i];
    const std::vector<SkillHitRecord> taken = HitsOn(monster);
    ASSERT_EQ(static_cast<int>(taken.size()), c.hits);
    for (const SkillHitRecord& hit : taken) {
      EXPECT_EQ(hit.skill, c.skill);
      EXPECT_FLOAT_EQ(hit.scale, c.scale);
    }
    // A touch sets off one reaction however many hits it deals: KatanaS lands four hits and still
    // gives one.
    EXPECT_EQ(monster.reactions, c.hits > 0 ? 1 : 0);
    EXPECT_FLOAT_EQ(monster.moveSpeed, c.speedAfter);
  }
  Play(2.1);
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].tag);
    int ticks = 0;
    // Areas still in place go on hitting at other scales, so burning is picked out by both the
    // skill and its own scale.
    for (const SkillHitRecord& hit : HitsOn(*monsters[i]))
      ticks += hit.skill == cases[i].skill && hit.scale == EnemyBase::BurningScale;
    EXPECT_EQ(ticks, cases[i].burnTicks);
  }
}

TEST_F(WeaponHitTableTest, KunaiShotHitsOnceKnocksBackAndIsSpent) {
  TestEnemy* monster = MakeMonster();
  SkillBase* pistol = MakeSkill(1, 1);
  engine::Entity* shot = SpawnShot(*ShotTemplate("Test/Kunai", "Kunai", {{{"type", "BulletBase"}}}));
  // Init ties the shot to the skill before physics runs.
  shot->GetComponent<BulletBase>()->Init(pistol);
  Play(0.02);
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0].skill, SkillName::PISTOL);
  EXPECT_FLOAT_EQ(hits[0].scale, 1);
  EXPECT_FLOAT_EQ(monster->moveSpeed, -3);
  EXPECT_FALSE(IsOut(*shot));
  // 0.16 s is just past the 150 ms, so the walk is back at 1, and the spent shot has added no
  // second hit.
  Advance(0.16, 0.005);  // the knock-back lasts 150 ms of real time
  EXPECT_FLOAT_EQ(monster->moveSpeed, 1);
  EXPECT_EQ(hits.size(), 1u);
  EXPECT_EQ(monster->reactions, 1);
}

TEST_F(WeaponHitTableTest, StormTickEntersAtASmallScaleThenRepeatsFullOnTheMonstersTimer) {
  TestEnemy* monster = MakeMonster();
  PlaceArea("StormS_Tick", {});
  Play(1.0);
  const std::vector<float> scales = Scales(*monster);
  ASSERT_EQ(scales.size(), 4u);  // in at once, then at 0.26, 0.52 and 0.78 s
  EXPECT_FLOAT_EQ(scales[0], 0.3f);
  for (size_t i = 1; i < scales.size(); ++i) EXPECT_FLOAT_EQ(scales[i], 1);
  // A gap must be longer than deltaTime, so each repeat waits for the next physics step, 0.26 s
  // after the last; a fifth hit would come at 1.04 s.
  ExpectSpacing(*monster, monster->deltaTime);
  EXPECT_EQ(monster->reactions, 4);
}

TEST_F(WeaponHitTableTest, OverlappingGasAreasShareTheMonstersTimer) {
  TestEnemy* monster = MakeMonster();
  PlaceArea("BottleGas", {});
  PlaceArea("BottleGas", {0.1f, 0});
  Play(1.0);
  const std::vector<float> scales = Scales(*monster);
  // With a timer for each area the monster would take about eight hits; sharing one keeps it at
  // four.
  EXPECT_EQ(scales, std::vector<float>(4, 0.5f));
  ExpectSpacing(*monster, monster->deltaTime);
}

TEST_F(WeaponHitTableTest, BeamAndBlastTouchingTogetherEachRepeatOnItsOwnTimer) {
  TestEnemy* monster = MakeMonster();
  PlaceArea("LaserS", {});
  PlaceArea("FireBall", {});
  Play(0.6);
  std::vector<float> laser, fire;
  for (const SkillHitRecord& hit : HitsOn(*monster)) {
    if (hit.skill == SkillName::LASER_S) laser.push_back(hit.time);
    if (hit.skill == SkillName::FIRE_BALL) fire.push_back(hit.time);
  }
  // A shared timer would let one of the two use up the other's turn; here each gets its full three
  // hits, and a fourth would fall at 0.78 s.
  ASSERT_EQ(laser.size(), 3u);  // in, then 0.26 and 0.52 s after
  ASSERT_EQ(fire.size(), 3u);
  for (size_t i = 1; i < 3; ++i) {
    EXPECT_NEAR(laser[i] - laser[i - 1], 0.26f, 1e-4f);
    EXPECT_NEAR(fire[i] - fire[i - 1], 0.26f, 1e-4f);
  }
}

TEST_F(WeaponHitTableTest, StormDoesNotStampOnEntrySoItsFirstRepeatFollowsAtTheNextStep) {
  TestEnemy* monster = MakeMonster();
  PlaceArea("Storm", {});
  // Two physics steps: the entry hit falls in the first and the repeat in the second, as no stamp
  // holds it back.
  Play(0.04);
  const std::vector<SkillHitRecord> taken = HitsOn(*monster);
  ASSERT_EQ(taken.size(), 2u);
  EXPECT_NEAR(taken[1].time - taken[0].time, 0.02f, 1e-4f);
  // This reaches 0.4 s after the repeat. The gap must be longer than that, so the third hit waits
  // for the one further step below.
  Play(0.4);
  EXPECT_EQ(HitsOn(*monster).size(), 2u);  // then once per 0.4 s
  Play(0.02);
  EXPECT_EQ(HitsOn(*monster).size(), 3u);
}

TEST_F(WeaponHitTableTest, ASkillTheHeroLacksStillKnocksBackButHurtsNobody) {
  // The hero is without these two skills, so the damage has no skill to come from while the tags
  // still match their rows.
  missing = {SkillName::PISTOL, SkillName::BOTTLE_GAS};
  TestEnemy* kunaiTarget = MakeMonster();
  TestEnemy* gasTarget = MakeMonster({5, 0});
  PlaceArea("Kunai", {});
  PlaceArea("BottleGas", {5, 0});
  Play(0.02);
  EXPECT_FLOAT_EQ(kunaiTarget->moveSpeed, -3);
  // Long enough for the gas to have struck on its timer, so the empty list is not just a matter of
  // looking too early.
  Play(0.5);
  EXPECT_TRUE(hits.empty());
  EXPECT_EQ(kunaiTarget->reactions + gasTarget->reactions, 0);
}

}  // namespace
}  // namespace swarmbreak
