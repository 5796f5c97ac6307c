/*
 * Runs a three-step volley with game time stopped and its weapon's entity inactive, to show that
 * it depends on neither.
 */
#include "weapons/WeaponCycle.h"

#include <vector>

#include "engine/core/Clock.h"
#include "tests/weapons/ShotFixture.h"

namespace swarmbreak {
namespace {

class WeaponCycleTest : public testing::ShotWorld {};

// The coroutine keeps references, so the vector and the world must outlive its last step; it
// stamps unscaled time because scaled time stands still in the pause.
engine::Routine ThreeSteps(std::vector<double>& stepsAt, engine::World& world) {
  for (int i = 0; i < 3; ++i) {
    stepsAt.push_back(world.clock().unscaledTime);
    co_await engine::WaitRealMs(100);
  }
}

TEST_F(WeaponCycleTest, VolleyRunsOnThroughAPauseAndAfterItsWeaponIsSwitchedOff) {
  SkillBase* skill = MakeSkill(1, 1);
  std::vector<double> stepsAt;
  engine::Time::SetTimeScale(0);
  WeaponCycle::StartVolley(*skill, ThreeSteps(stepsAt, world));
  skill->entity().SetActive(false);  // replaced by its evolution mid-volley
  // The steps fall at 0, 0.1 and 0.2 s.
  Advance(0.25, 0.01);
  engine::Time::SetTimeScale(1);
  ASSERT_EQ(stepsAt.size(), 3u);
  EXPECT_NEAR(stepsAt[2] - stepsAt[0], 0.2, 0.011);
}

}  // namespace
}  // namespace swarmbreak
