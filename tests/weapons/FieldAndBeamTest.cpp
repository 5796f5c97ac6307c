/*
 * Checks weapons that keep a field, drone, beam or circling impacts around the hero. Each test
 * learns a skill by name, then follows what it spawned through the skill's own handle or by tag.
 * Some changes must show at once and others after a frame, so the places where frames are stepped
 * are part of what is tested.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "common/EventDispatcher.h"
#include "engine/physics/SpringJoint2D.h"
#include "tests/weapons/ArsenalFixture.h"
#include "weapons/GravityFieldSkill.h"
#include "weapons/MegaMeteorSkill.h"
#include "weapons/SkillLaser.h"
#include "weapons/SkillLaserS.h"

namespace swarmbreak::testing {
namespace {

using FieldAndBeamTest = ArsenalWorld;

TEST_F(FieldAndBeamTest, TheGravityFieldGrowsWithItsLevelAndIsGoneWhileTheHeroLiesDead) {
  auto& gravity = Skill<GravityFieldSkill>(SkillName::GRAVITY_FIELD);
  Learn(SkillName::GRAVITY_FIELD, 3);
  ASSERT_NE(gravity.currGravityField, nullptr);
  EXPECT_TRUE(gravity.currGravityField->CompareTag("GravityField"));
  EXPECT_NEAR(gravity.currGravityField->transform().localScale().x, gravity.CurMultiplyScale(), 1e-5f);
  EXPECT_EQ(gravity.currGravityField->transform().parent(), &gravity.transform()) << "it follows the hero";

  // Death must clear the handle within the event itself, before a frame runs.
  EventDispatcher::Instance().PostEvent(hero, EventID::CHARACTER_DIE);
  EXPECT_EQ(gravity.currGravityField, nullptr);
  Frames(1);
  EventDispatcher::Instance().PostEvent(hero, EventID::CHARACTER_REVIVE);
  // A repeated revival must not leave a second field beside the first, which the count by tag
  // would reveal.
  EventDispatcher::Instance().PostEvent(hero, EventID::CHARACTER_REVIVE);
  Frames(1);
  std::vector<engine::Entity*> fields;
  world.FindAllWithTag("GravityField", fields);
  EXPECT_EQ(fields.size(), 1u) << "exactly one field after the revival";
}

TEST_F(FieldAndBeamTest, TheLaserDroneFiresAtTheNearestMonsterAndTheEvolvedOneSetsARowOfBurns) {
  auto& laser = Skill<SkillLaser>(SkillName::LASER);
  // Set before the learn and the shot, so the volley includes the row of burns as well as the
  // beam.
  laser.isEvoled = true;
  Learn(SkillName::LASER);
  engine::Entity* drone = laser.Drone();
  ASSERT_NE(drone, nullptr);
  EXPECT_EQ(drone->GetComponent<engine::SpringJoint2D>()->connectedBody, laser.rigidFollow);
  PlaceOpponent({0, 3, 0});  // straight up from the hero
  // A stamp this far in the past makes the interval long over, so the next frame fires.
  laser.timeRefresh = -100;
  Frames(1);
  const auto beams = Out("Laser");
  ASSERT_EQ(beams.size(), 1u + 8u);
  EXPECT_NEAR(beams[0]->transform().rotation(), 0, 1e-3f) << "its up axis toward the monster";
  const engine::Vec3 from = beams[0]->transform().position();
  for (int i = 0; i < 8; ++i) {
    // Index 0 is the beam, so the burns start at 1. The first burn lies at the beam's own position
    // and the eighth 7 units further up.
    const engine::Vec3 spot = beams[static_cast<size_t>(i + 1)]->transform().position();
    EXPECT_NEAR(spot.x, from.x, 1e-4f);
    EXPECT_NEAR(spot.y - from.y, static_cast<float>(i), 1e-4f) << "one unit apart from under the drone";
  }
  Skill<SkillBase>(SkillName::LASER).SetDisable();
  Frames(1);
  EXPECT_EQ(laser.Drone(), nullptr) << "the drone goes with its skill";
}

TEST_F(FieldAndBeamTest, ThePrismBeamIsRenewedAtEachLevelAndEndsWithItsSkill) {
  auto& prism = Skill<SkillLaserS>(SkillName::LASER_S);
  Learn(SkillName::LASER_S);
  engine::Entity* first = world.Resolve(prism.tfLaser);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->transform().parent(), &prism.transform());
  Learn(SkillName::LASER_S);
  // The second learn replaces the beam instead of adding another one.
  EXPECT_EQ(ShotsOut().size(), 1u);
  prism.SetDisable();
  EXPECT_TRUE(ShotsOut().empty());
}

TEST_F(FieldAndBeamTest, TheMeteorPairSweepsClockwiseOppositeEachOther) {
  auto& meteor = Skill<MegaMeteorSkill>(SkillName::MEGA_METEOR);
  Learn(SkillName::MEGA_METEOR);
  const float r = meteor.curDistanceBulletToCharacter;
  ASSERT_FLOAT_EQ(r, 2);
  // Pins the sweep to the start of its first line, so the offsets depend only on the time set
  // below.
  meteor.curLineId = 0;
  meteor.lastTimeUpdateLine = engine::Time::time();
  auto start = meteor.ImpactOffsets();
  EXPECT_NEAR(start[0].x, 0, 1e-5f);
  EXPECT_NEAR(start[0].y, r, 1e-5f);
  EXPECT_NEAR(start[1].y, -r, 1e-5f);
  // Half a line's time turns the pair 45 degrees: with r = 2 the first impact is at about (1.41,
  // 1.41). A straight move from (0, 2) to (2, 0) would pass through (1, 1) instead, so this also
  // proves that the path is a circle.
  meteor.lastTimeUpdateLine = engine::Time::time() - meteor.timeMoveLine / 2;
  auto half = meteor.ImpactOffsets();
  EXPECT_NEAR(half[0].x, r / std::sqrt(2.0f), 1e-4f);
  EXPECT_NEAR(half[0].y, r / std::sqrt(2.0f), 1e-4f);
  EXPECT_NEAR(half[1].x, -r / std::sqrt(2.0f), 1e-4f);
  EXPECT_NEAR(half[1].y, -r / std::sqrt(2.0f), 1e-4f);

  Advance(1.0, 0.02);
  const auto impacts = Out("DoctorStrange");
  ASSERT_GE(impacts.size(), 2u);
  for (engine::Entity* impact : impacts)
    EXPECT_NEAR((impact->transform().position() - HeroAt()).xy().Magnitude(), r, 1e-3f);
}

}  // namespace
}  // namespace swarmbreak::testing
