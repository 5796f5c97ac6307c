/*
 * Checks how boomerangs are thrown, fly and hurt. The fixture learns the weapon, fixes its
 * first-level values and places an opponent along x, so that the aim is known. Each test makes the
 * weapon ready at once, then watches the world in frames of 0.01 s, while the base fixture records
 * when each shot appeared, and when it went.
 */
#include "weapons/BoomerangSkill.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include <gtest/gtest.h>

#include "tests/weapons/ThrowFixture.h"
#include "weapons/BoomerangGroupDirect.h"
#include "weapons/PathBoomerang.h"

namespace swarmbreak::testing {
namespace {

class BoomerangSkillTest : public ThrowWorld {
 protected:
  BoomerangSkillTest() : boomerang(LearnWeapon<BoomerangSkill>(SkillName::BOOMERANG)) {
    boomerang.MultiplySpeedByLevel = {1};
    boomerang.CountBulletByLevel = {3};
    boomerang.TimeIntervalByLevel = {10};
    PlaceOpponent({6, 0, 0});  // every aim straight along x
  }
  BoomerangSkill& boomerang;
};

TEST_F(BoomerangSkillTest, EachBoomerangCurvesThroughOneAuthoredPathTurnedToTheAimSpinningItsWay) {
  struct Flight {
    std::vector<engine::Vec3> positions;
    float rotation = 0;
  };
  // Keyed by the entity's slot, which is how a flight is matched to its sighting afterwards.
  std::map<uint32_t, Flight> flights;
  // A last refresh infinitely long ago ends the wait at once, instead of after the 10 s interval.
  // That interval also keeps a second volley out of the 3.8 s watched.
  boomerang.RefreshTime = -Infinity;
  Watch(3.8, 0.01, [&] {
    for (engine::Entity* out : ShotsOut()) {
      Flight& f = flights[out->ref().slot];
      f.positions.push_back(out->transform().position());
      f.rotation = out->transform().rotation();
    }
  });
  ASSERT_EQ(seen.size(), 3u);
  const auto& paths = boomerang.Group()->paths;
  for (size_t i = 0; i < seen.size(); ++i) {
    SCOPED_TRACE(i);
    // The throws follow at 0, 0.25 and 0.5 s; the tolerance is just over one frame.
    EXPECT_NEAR(seen[i].realTime - seen[0].realTime, 0.25 * i, 0.011);
    EXPECT_NEAR(seen[i].goneAt - seen[i].realTime, BoomerangSkill::FlightSeconds, 0.03);
    const Flight& flight = flights[seen[i].shot.slot];
    // The path it took is the one all of whose points it passed close by.
    const PathBoomerang* taken = nullptr;
    // A path is accepted when each of its points has a recorded position within 0.15 of it. The
    // path is not known beforehand, so all are tried.
    for (const PathBoomerang* path : paths) {
      bool passed = true;
      for (const engine::Transform* point : path->points) {
        float nearest = 1e9f;
        for (engine::Vec3 p : flight.positions)
          nearest = std::min(nearest, engine::Vec2::Distance(p.xy(), point->position().xy()));
        passed = passed && nearest < 0.15f;
      }
      if (passed) taken = path;
    }
    ASSERT_NE(taken, nullptr);
    // Turning left is a positive angle; the other way is negated so one range fits both.
    const float spin = taken->rotateLeft ? flight.rotation : -flight.rotation;
    // The last recorded angle may come before the flight's end, hence the allowance below the
    // minimum.
    EXPECT_GE(spin, BoomerangSkill::MinSpinDegrees - 15);
    EXPECT_LE(spin, BoomerangSkill::MaxSpinDegrees);
  }
}

TEST_F(BoomerangSkillTest, WithNoMonsterItIsThrownAllTheSame) {
  // Also removes the opponent that the constructor placed.
  pools().DespawnAll(StringConst::POOL_OPPONENT_NAME);
  boomerang.CountBulletByLevel = {1};
  boomerang.RefreshTime = -Infinity;
  Watch(0.2, 0.01);
  EXPECT_EQ(seen.size(), 1u);
}

TEST_F(BoomerangSkillTest, AMonsterOnTheWayIsHurt) {
  boomerang.CountBulletByLevel = {1};
  TestEnemy* onTheWay = MakeMonster({5, 0, 0});
  boomerang.RefreshTime = -Infinity;
  Watch(3.2, 0.01);
  EXPECT_TRUE(Hurt(*onTheWay));
}

}  // namespace
}  // namespace swarmbreak::testing
