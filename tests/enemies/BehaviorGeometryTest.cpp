#include <gtest/gtest.h>

#include <cmath>

#include "enemies/DropBombBehavior.h"
#include "enemies/ThrowItemAroundBehavior.h"
#include "enemies/TideBulletBehavior.h"
#include "tests/enemies/BossFixture.h"

namespace swarmbreak::testing {
namespace {

class BehaviorGeometryTest : public BossWorld {
 protected:
  // A boss carrying one behaviour of `type`, standing at `at`, out of the
  // fight so that nothing touches it, with its idle turn held.
  template <class T>
  T* BossWith(engine::Json behavior, engine::Vec3 at) {
    const engine::Template* t = BossTemplate("Test/Boss", engine::Json::array({behavior}), engine::Json::object(), "ThorBoss",
                                             {{"type", "IdleBehavior"}, {"animationName", "idle"}, {"timeWait", 1000000}});
    boss = SpawnBoss(*t, at);
    boss->SetVisible(false);
    Frames(1);
    return boss->entity().GetComponent<T>();
  }
  void Run(EnemyBehavior* behavior) {
    boss->behaviors = {behavior};
    boss->ChooseBehaviorRandom();
  }
  static void ExpectNear(engine::Vec3 actual, engine::Vec3 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 0.02f) << what;
    EXPECT_NEAR(actual.y, expected.y, 0.02f) << what;
  }
  BossCharacter* boss = nullptr;
};

// The burst flies along the eight directions, in their fixed order, each
// covering speed × time: halfway through a 1 s life at 4 units/s a bullet is
// 2 units out.
TEST_F(BehaviorGeometryTest, ABombBurstsIntoTheEightDirections) {
  MarkTemplate("Test/Bomb");
  BulletTemplate("Test/Shard");
  auto* drop = BossWith<DropBombBehavior>(
      {{"type", "DropBombBehavior"}, {"prefabBomb", "Test/Bomb"}, {"prefabBullet", "Test/Shard"}, {"timeBulletAlive", 1.0},
       {"bulletSpeed", 4}},
      {20, 20, 0});
  drop->SpawnBullets({1, 2, 5});
  Advance(0.5);
  const float s = std::sqrt(0.5f);
  const engine::Vec3 directions[] = {{0, -1}, {0, 1}, {s, s}, {1, 0}, {s, -s}, {-s, -s}, {-s, s}, {-1, 0}};
  const auto& shots = Shots();
  ASSERT_EQ(shots.size(), 8u);
  for (size_t i = 0; i < 8; ++i) {
    ExpectNear(shots[i]->transform().position(), engine::Vec3(1, 2, 0) + directions[i] * 2, "shot " + std::to_string(i));
    EXPECT_EQ(shots[i]->transform().position().z, 0);
  }
  Advance(0.55);
  EXPECT_TRUE(Shots().empty());
}

TEST_F(BehaviorGeometryTest, WithoutABulletTheBombBurstsIntoNothing) {
  MarkTemplate("Test/Bomb");
  auto* drop = BossWith<DropBombBehavior>({{"type", "DropBombBehavior"}, {"prefabBomb", "Test/Bomb"}}, {20, 20, 0});
  drop->ShortAction();
  EXPECT_EQ(Shots().size(), 1u);
  Advance(2.1);
  EXPECT_TRUE(Shots().empty());
}

// A tide line towards the hero: marks a step apart, each 0.4 bigger than the
// last; on "fire" they turn into bursts one by one, and the line finishes.
TEST_F(BehaviorGeometryTest, ATideLineGrowsTowardsTheHero) {
  MarkTemplate("Test/TideMark");
  BulletTemplate("Test/TideSpike", {{"isDestroyAfterTrigger", false}});
  auto* tide = BossWith<TideBulletBehavior>(
      {{"type", "TideBulletBehavior"}, {"animationName", "tide"}, {"tfMark", "Test/TideMark"}, {"tfBullet", "Test/TideSpike"}},
      {0, 9, 0});
  Run(tide);
  ASSERT_EQ(Shots().size(), 3u);
  for (int i = 0; i < 3; ++i) {
    const engine::Transform& mark = Shots()[static_cast<size_t>(i)]->transform();
    ExpectNear(mark.position(), {0, 9 - 1.5f * static_cast<float>(i + 1), 0}, "mark " + std::to_string(i));
    EXPECT_NEAR(mark.localScale().x, 1 + 0.4f * static_cast<float>(i), 1e-5f);
  }
  // The rig's "fire" at 0.7 s, then one burst every 0.15 s and the finish.
  Advance(0.75);
  EXPECT_TRUE(tide->isAction);
  Advance(0.5);
  EXPECT_FALSE(tide->isSelected);
  int spikes = 0;
  for (engine::Entity* e : Shots()) spikes += e->name() == "Test/TideSpike";
  EXPECT_EQ(spikes, 3);
}

TEST_F(BehaviorGeometryTest, ThePinwheelThrowsEightyBulletsAndEndsOnItsTimer) {
  BulletTemplate("Test/Rock");
  auto* spin = BossWith<ThrowItemAroundBehavior>(
      {{"type", "ThrowItemAroundBehavior"}, {"prefabBullet", "Test/Rock"}, {"timeBulletAlive", 5}}, {20, 20, 0});
  Run(spin);
  Advance(2.45);
  EXPECT_TRUE(spin->isSelected);
  Advance(0.1);
  EXPECT_FALSE(spin->isSelected);
  EXPECT_EQ(Shots().size(), 80u);
}

}  // namespace
}  // namespace swarmbreak::testing
