#include <gtest/gtest.h>

#include "enemies/MonsterBulletBase.h"
#include "enemies/ThrowItemAroundBehavior.h"
#include "tests/enemies/BossFixture.h"

namespace swarmbreak::testing {
namespace {

class EnemyProjectileTest : public BossWorld {
 protected:
  MonsterBulletBase* SpawnBullet(const engine::Template& bullet, engine::Vec3 at, int owner) {
    engine::Entity* e = pools().Spawn(StringConst::POOL_MONSTER_BULLET_NAME, bullet, at, 0);
    auto* projectile = e->GetComponent<MonsterBulletBase>();
    projectile->Init(owner);
    return projectile;
  }
};

// The damage is the owner's registered attack times the factor, rounded to
// the nearest integer with halves to even; an owner without an attack counts 1.
TEST_F(EnemyProjectileTest, DamageFollowsTheOwnersAttackAndTheFactor) {
  struct Case {
    int attack;
    float factor;
    int damage;
  };
  spawner->dictUnitAttack.erase(99);
  for (const Case& c : {Case{3, 1.5f, 4}, Case{5, 1.5f, 8}, Case{10, 1, 10}, Case{-1, 1.5f, 2}}) {
    if (c.attack >= 0) spawner->dictUnitAttack[42] = c.attack;
    const int owner = c.attack >= 0 ? 42 : 99;
    hero->attacksTaken.clear();
    const engine::Template* bullet = BulletTemplate("Test/Bullet" + std::to_string(c.attack), {{"multiplyDamage", c.factor}});
    MonsterBulletBase* shot = SpawnBullet(*bullet, {0, 0, 0}, owner);
    Frames(2);
    ASSERT_EQ(hero->attacksTaken.size(), 1u) << c.attack;
    EXPECT_EQ(hero->attacksTaken[0], c.damage) << c.attack << " x " << c.factor;
    // It went on its contact.
    EXPECT_FALSE(pools().IsSpawned(shot->entity()));
  }
}

// A lasting zone hurts on entering and then at most once every 0.33 s.
TEST_F(EnemyProjectileTest, ALastingZoneHurtsAtItsRhythm) {
  const engine::Template* zone =
      BulletTemplate("Test/Zone", {{"isDestroyAfterTrigger", false}, {"isDamageContinuous", true}}, 0.6f);
  SpawnBullet(*zone, {0, 0, 0}, BossId);
  Advance(1.0);
  ASSERT_GE(hero->hitTimes.size(), 3u);
  ASSERT_LE(hero->hitTimes.size(), 4u);
  for (size_t i = 1; i < hero->hitTimes.size(); ++i) EXPECT_GT(hero->hitTimes[i] - hero->hitTimes[i - 1], 0.33f);
  EXPECT_EQ(hero->attacksTaken.front(), 10);
}

// A boss throwing at the spot where the hero stands: its first bullets touch
// the hero in the first physics step, already carrying the boss's id.
TEST_F(EnemyProjectileTest, AThrownBulletCarriesItsOwnersIdBeforeItsFirstContact) {
  BulletTemplate("Test/Pebble");
  const engine::Template* t = BossTemplate(
      "Test/Boss", engine::Json::array({{{"type", "ThrowItemAroundBehavior"}, {"prefabBullet", "Test/Pebble"}, {"way", 2}}}));
  BossCharacter* boss = SpawnBoss(*t, {0, 0, 0});
  ASSERT_NE(boss, nullptr);
  spawner->dictUnitAttack[BossId] = 7;
  // Out of the fight itself, so only its bullets touch the hero.
  boss->SetVisible(false);
  Frames(1);
  boss->behaviors = {boss->entity().GetComponent<ThrowItemAroundBehavior>()};
  boss->ChooseBehaviorRandom();
  Advance(0.3);
  ASSERT_FALSE(hero->attacksTaken.empty());
  EXPECT_EQ(hero->attacksTaken.front(), 7);
}

}  // namespace
}  // namespace swarmbreak::testing
