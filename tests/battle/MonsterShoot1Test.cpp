/*
 * Checks the firing rhythm of the shooting monster, the flight and return of its shot, and what
 * carries over when the monster is recycled. Tests set timeRefreshShoot, the moment from which the
 * wait for the next shot is counted, to place the monster anywhere in its cycle.
 */
#include <gtest/gtest.h>

#include "battle/MonsterShoot1.h"
#include "engine/core/Clock.h"
#include "tests/battle/MonsterFixture.h"

namespace swarmbreak::testing {
namespace {

using engine::Vec3;

class MonsterShoot1Test : public MonsterWorld {
 protected:
  MonsterShoot1Test() {
    // The shot has no components, so its flight has to be driven from outside it.
    engine::TemplateLibrary::Instance().Add("Test/Shot", {{"name", "Shot"}});
    spitter = MonsterTemplate("Test/Spitter", {{"type", "MonsterShoot1"}, {"id", 7}, {"prefabBullet", "Test/Shot"}});
  }
  const std::vector<engine::Entity*>& Shots() { return pools().Spawned(StringConst::POOL_BULLET_NAME); }
  const engine::Template* spitter = nullptr;
};

TEST_F(MonsterShoot1Test, FiresAlongItsWalkEveryFourSecondsAndTakesTheShotBack) {
  auto* monster = Spawn<MonsterShoot1>(*spitter, {0, -2, 0});
  monster->timeRefreshShoot = engine::Time::time();
  Advance(3.95);
  EXPECT_TRUE(Shots().empty());
  Advance(0.1);
  ASSERT_EQ(Shots().size(), 1u);
  engine::Entity* shot = Shots()[0];
  // Aimed up at the hero, 3 units per second for 1 second.
  EXPECT_NEAR(shot->transform().rotation(), 90, 0.01f);
  Advance(0.5);
  EXPECT_NEAR(shot->transform().position().y, -2 + 1.5f, 0.15f);
  // 1.05 seconds after the check at 4.05, so the shot's one second is over. The next is due 4
  // seconds after the first, not after its return: none at 7.9, one at 8.1.
  Advance(0.55);
  EXPECT_TRUE(Shots().empty());
  Advance(2.8);
  EXPECT_TRUE(Shots().empty());
  Advance(0.2);
  EXPECT_EQ(Shots().size(), 1u);
}

TEST_F(MonsterShoot1Test, ShotInFlightGoesWithItsMonsterAndTheClockSurvivesRecycling) {
  auto* monster = Spawn<MonsterShoot1>(*spitter, {0, -2, 0});
  // More than 4 seconds ago, so a shot is due in the very next frame.
  monster->timeRefreshShoot = engine::Time::time() - 4.5f;
  Frames(1);
  ASSERT_EQ(Shots().size(), 1u);
  const float fired = monster->timeRefreshShoot;
  pools().Despawn(monster->entity());
  EXPECT_TRUE(Shots().empty());
  EXPECT_FALSE(monster->isShoot);

  auto* again = Spawn<MonsterShoot1>(*spitter, {0, -2, 0});
  ASSERT_EQ(again, monster);
  // The pool gave back the same object with its clock untouched, so a recycled monster cannot fire
  // at once.
  EXPECT_FLOAT_EQ(again->timeRefreshShoot, fired);
  Frames(1);
  EXPECT_TRUE(Shots().empty());
}

}  // namespace
}  // namespace swarmbreak::testing
