/*
 * Tests an enemy's damage, timed effects, contact attacks and pooling in a simulated world whose
 * clock moves only when a test advances or sets it. A test makes its units, then calls the effect
 * or collision handler directly or lets physics do it, and reads back hit points, speed and the
 * counters kept by the test units. What the enemy needs from the hero's skills, the spawner and
 * the weapons arrives through static function hooks on EnemyBase, which the tests fill with
 * lambdas that record the calls.
 */
#include "battle/EnemyBase.h"

#include <vector>

#include "engine/core/Clock.h"
#include "engine/templates/ComponentRegistry.h"
#include "tests/battle/UnitFixture.h"

namespace swarmbreak {
namespace {

using testing::TestEnemy;
using testing::TestHero;

class EnemyBaseTest : public testing::UnitWorld {
 protected:
  // Both speeds start at 1, so a test can tell a restored base speed from one that an effect or
  // the test has set.
  TestEnemy* MakeEnemy(int hp, engine::Vec3 at = {}) {
    TestEnemy* enemy = MakeUnit<TestEnemy>("Enemy", at, hp);
    enemy->originMoveSpeed = 1;
    enemy->moveSpeed = 1;
    return enemy;
  }
  // Waits in 5 ms frames so the effects' real-time waits end on time.
  void Wait(double seconds) { Advance(seconds, 0.005); }
};

// The hit is not clamped at zero: 1 - 10 leaves -9.
TEST_F(EnemyBaseTest, KillingHitGoesBelowZeroSwitchesPhysicsOffDiesOnceAndShowsItsNumber) {
  TestEnemy* enemy = MakeEnemy(1);
  // Physics is on first, so the checks below can show that the killing hit switched it off.
  SwitchOnPhysics(*enemy);
  enemy->TakeDamage(nullptr, 10, 0, 1.5f, SkillName::NONE);
  EXPECT_EQ(enemy->HpRemaining(), -9);
  EXPECT_FALSE(enemy->collider->enabled());
  EXPECT_FALSE(enemy->rigid->simulated());
  EXPECT_EQ(enemy->deaths, 1);
  EXPECT_EQ(NumberTexts(), std::vector<std::string>{"10"});

  // A hit on a dead enemy has to be dropped before it changes hit points, counts a death or spawns
  // a number, so all three are checked again.
  enemy->TakeDamage(nullptr, 10, 100, 1.5f, SkillName::NONE);
  EXPECT_EQ(enemy->HpRemaining(), -9);
  EXPECT_EQ(enemy->deaths, 1);
  EXPECT_EQ(Numbers().size(), 1u);
}

// Timeline: the knock-back runs from 0 to 150 ms and the slow from 100 to 600 ms. The two overlap,
// and each one's end writes the base speed whatever the speed is at that moment.
TEST_F(EnemyBaseTest, SlowInsideAKnockbackEndsWithTheKnockbackAndRestoresAgainAtItsOwnEnd) {
  TestEnemy* enemy = MakeEnemy(10);
  enemy->Knockback(150, 3);
  EXPECT_FLOAT_EQ(enemy->moveSpeed, -3);  // walks away from the hero
  Wait(0.1);
  enemy->SlowMove(500, 0.3f);
  EXPECT_FLOAT_EQ(enemy->moveSpeed, 0.3f);
  // 145 ms in, one frame before the knock-back ends.
  Wait(0.045);
  EXPECT_FLOAT_EQ(enemy->moveSpeed, 0.3f);
  Wait(0.01);  // the knock-back ends at 150 ms and ends the slow with it
  EXPECT_FLOAT_EQ(enemy->moveSpeed, 1);
  enemy->moveSpeed = 3;  // a speed burst in the meantime
  // 155 + 440 = 595 ms in, so the slow's own end is still one frame away and the burst speed must
  // be untouched.
  Wait(0.44);
  EXPECT_FLOAT_EQ(enemy->moveSpeed, 3);
  Wait(0.01);  // the slow's own end, 600 ms in, puts the base speed back again
  EXPECT_FLOAT_EQ(enemy->moveSpeed, 1);
}

TEST_F(EnemyBaseTest, EffectsRunOnRealTimeThroughAPause) {
  TestEnemy* enemy = MakeEnemy(10);
  enemy->SlowMove(200, 0);
  EXPECT_FLOAT_EQ(enemy->moveSpeed, 0);
  // Scale 0 stops game time, so a slow timed on it would not run out. The 200 ms slow must be over
  // after 210 ms of real time.
  engine::Time::SetTimeScale(0);
  Wait(0.21);
  EXPECT_FLOAT_EQ(enemy->moveSpeed, 1);
  engine::Time::SetTimeScale(1);
}

// The tick count is the whole-number quotient of time and spacing, and the skill is looked up once
// per burn, not once per tick.
TEST_F(EnemyBaseTest, BurningTicksTimeOverCdTimesAtFortyPercent) {
  struct Case {
    int time, cd, ticks;
  };
  // 250 / 100 gives 2 ticks, with the remaining 50 ms dropped. A spacing of 0 gives no ticks,
  // though the skill is still looked up.
  const Case cases[] = {{500, 100, 5}, {1000, 250, 4}, {2000, 250, 8}, {250, 100, 2}, {300, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.time << " ms every " << c.cd << " ms");
    std::vector<float> scales;
    std::vector<float> times;
    int lookups = 0;
    // The hook returns a callable that the burn keeps and calls at each tick with the damage
    // scale, so the vectors get one entry per tick.
    EnemyBase::FindHeroSkill = [&](SkillName name) -> EnemyBase::SkillHit {
      ++lookups;
      EXPECT_EQ(name, SkillName::CLAW);
      return [&](UnitBase&, float scale) {
        scales.push_back(scale);
        times.push_back(engine::Time::unscaledTime());
      };
    };
    TestEnemy* enemy = MakeEnemy(100);
    const float start = engine::Time::unscaledTime();
    enemy->Burning(SkillName::CLAW, c.time, c.cd);
    // The extra 0.1 s covers late ticks: a wait can overrun by up to one 5 ms frame, which adds up
    // to 40 ms over eight ticks.
    Wait(c.time / 1000.0 + 0.1);
    EXPECT_EQ(lookups, 1);
    ASSERT_EQ(static_cast<int>(scales.size()), c.ticks);
    // Each tick waits its full spacing from the frame the previous one ran in.
    float previous = start;
    for (size_t i = 0; i < scales.size(); ++i) {
      EXPECT_FLOAT_EQ(scales[i], 0.4f);
      // For a 100 ms spacing the gap must lie between 99.9 and 105.1 ms: not early beyond float
      // rounding, and at most one frame late.
      EXPECT_GE(times[i] - previous, c.cd / 1000.0f - 1e-4f);
      EXPECT_LE(times[i] - previous, c.cd / 1000.0f + 0.0051f);
      previous = times[i];
    }
  }
}

TEST_F(EnemyBaseTest, BurningWithoutTheSkillDealsNothingAndADeadEnemyTakesNoMoreBurns) {
  TestEnemy* enemy = MakeEnemy(25);
  enemy->Burning(SkillName::RAIN_FIRE, 1000, 250);  // no skill container installed
  Wait(1.1);
  EXPECT_EQ(enemy->HpRemaining(), 25);

  EnemyBase::FindHeroSkill = [](SkillName) -> EnemyBase::SkillHit {
    return [](UnitBase& victim, float) { victim.TakeDamage(nullptr, 10, 0, 1.5f, SkillName::NONE); };
  };
  // 1000 / 250 gives four ticks, one more than the three hits of 10 that kill 25 hit points, so
  // the last tick meets a dead enemy.
  enemy->Burning(SkillName::RAIN_FIRE, 1000, 250);
  Wait(1.1);
  EXPECT_EQ(enemy->HpRemaining(), -5);  // 25, 15, 5, -5, then ignored
  EXPECT_EQ(enemy->deaths, 1);
}

TEST_F(EnemyBaseTest, ContactHurtsTheHeroAtMostFourTimesASecond) {
  TestHero* hero = MakeUnit<TestHero>("Hero", {}, 1000);
  hero->entity().SetTag(std::string(StringConst::TAG_PLAYER));
  TestEnemy* enemy = MakeEnemy(10, {0.3f, 0, 0});
  enemy->unitStatus.Attack = 7;
  SwitchOnPhysics(*hero);
  SwitchOnPhysics(*enemy);
  // With 20 ms frames, the first frame more than 0.25 s after a hit comes 0.26 s later. Four hits
  // therefore span 0.78 s, and a fifth would need 1.04 s.
  Advance(1.0, 0.02);
  ASSERT_EQ(hero->attacksTaken.size(), 4u);
  for (size_t i = 1; i < hero->hitTimes.size(); ++i) EXPECT_GT(hero->hitTimes[i] - hero->hitTimes[i - 1], 0.25f);
  EXPECT_EQ(hero->attacksTaken[0], 7);  // no spawner: the enemy's own attack
  EXPECT_EQ(hero->HpRemaining(), 1000 - 4 * 7);  // enemies never crit
}

TEST_F(EnemyBaseTest, ContactWaitsStrictlyMoreThanTheSpacingAndUsesTheLatestAttackOfItsKind) {
  TestHero* hero = MakeUnit<TestHero>("Hero", {}, 1000);
  hero->entity().SetTag(std::string(StringConst::TAG_PLAYER));
  TestEnemy* enemy = MakeEnemy(10);
  enemy->id = 4;
  int waveAttack = 5;
  // The attack is asked for by the enemy's id at the time of the hit, so a change of waveAttack
  // between steps shows up in the next hit.
  EnemyBase::GetAttackById = [&](int id) { return id == 4 ? waveAttack : -1; };

  struct Step {
    double time;
    int attack;
    size_t hits;
  };
  // 1.25 is exactly 0.25 s after the first hit and does not count, while 1.2501 does. 1.4 is too
  // soon after that one, and 1.6 is late enough again.
  const Step steps[] = {{1.0, 5, 1}, {1.25, 5, 1}, {1.2501, 6, 2}, {1.4, 6, 2}, {1.6, 9, 3}};
  for (const Step& s : steps) {
    SCOPED_TRACE(::testing::Message() << "at " << s.time);
    // The clock is set directly and the handler called by hand, because stepping frames could not
    // land exactly on the limit.
    world.clock().time = s.time;
    waveAttack = s.attack;
    enemy->OnCollisionStay(*hero->collider);
    ASSERT_EQ(hero->attacksTaken.size(), s.hits);
    EXPECT_EQ(hero->attacksTaken.back(), s.hits == 1 ? 5 : s.attack);
  }

  // Touching anything but the hero does nothing.
  engine::Entity* rock = world.CreateEntity("Rock");
  auto* rockCollider = rock->AddComponent<engine::CircleCollider2D>();
  // Time 5 is far past the spacing, so only the kind of collider can be what stops the hit.
  world.clock().time = 5;
  enemy->OnCollisionStay(*rockCollider);
  EXPECT_EQ(hero->attacksTaken.size(), 3u);
}

TEST_F(EnemyBaseTest, AMonsterBlastHurtsWithTheHerosBonusAttackAndNoHitReaction) {
  TestHero* hero = MakeUnit<TestHero>("Hero", {}, 100);
  hero->entity().SetTag(std::string(StringConst::TAG_PLAYER));
  hero->unitStatus.Attack = 10;
  hero->attackRatio = 1.25f;  // 12.5 -> 12
  TestEnemy* enemy = MakeEnemy(100);
  int weaponContacts = 0;
  EnemyBase::OnWeaponContact = [&](EnemyBase&, engine::Collider&) { ++weaponContacts; };

  engine::Entity* blast = world.CreateEntity("Blast");
  blast->SetTag(std::string(StringConst::TAG_MONSTER_SELF_KILL));
  auto* blastCollider = blast->AddComponent<engine::CircleCollider2D>();
  // The blast's tag takes its own path: 100 - 12 leaves 88, and the contact is not passed on to
  // the weapon hook as the kunai's is below.
  enemy->OnTriggerEnter(*blastCollider);
  EXPECT_EQ(enemy->HpRemaining(), 88);
  EXPECT_EQ(enemy->reactions, 0);
  EXPECT_EQ(weaponContacts, 0);

  engine::Entity* kunai = world.CreateEntity("Kunai");
  kunai->SetTag(std::string(StringConst::TAG_PISTOL));
  enemy->OnTriggerEnter(*kunai->AddComponent<engine::CircleCollider2D>());
  EXPECT_EQ(weaponContacts, 1);  // handed to the weapons' hit table
  // The hook is static and its lambda refers to a local counter, so it is cleared before that
  // counter goes out of scope.
  EnemyBase::OnWeaponContact = nullptr;
}

TEST_F(EnemyBaseTest, EachSpawnStartsAfreshAndOnlyASpawnedEnemyGoesBackToItsPool) {
  // The template names its component by a string, so the type has to be registered under that name
  // before an instance is spawned.
  engine::ComponentRegistry::Instance().Add<TestEnemy>("TestEnemy");
  const engine::Template* prefab = engine::TemplateLibrary::Instance().Add(
      "Test/Enemy", engine::Json::parse(R"({"name": "Enemy", "components": [{"type": "TestEnemy"}]})"));
  ASSERT_NE(prefab, nullptr);
  engine::Entity* e = pools().Spawn(StringConst::POOL_OPPONENT_NAME, *prefab, {}, 0);
  auto* enemy = e->GetComponent<TestEnemy>();
  // This changes the live instance, not the template. The value survives the trip through the
  // pool, and the next spawn refills the hit points from it.
  enemy->unitStatus.HitPoint = 30;
  enemy->DespawnThis();
  EXPECT_FALSE(pools().IsSpawned(*e));
  enemy->DespawnThis();  // not out: nothing happens

  e = pools().Spawn(StringConst::POOL_OPPONENT_NAME, *prefab, {}, 0);
  EXPECT_EQ(e->GetComponent<TestEnemy>(), enemy);  // the same instance, recycled
  EXPECT_EQ(enemy->HpRemaining(), 30);
  // Leaves 10 of 30 before the enemy goes back, so the final check fails if a spawn keeps the old
  // hit points.
  enemy->TakeDamage(nullptr, 20, 0, 1.5f, SkillName::NONE);
  enemy->DespawnThis();
  pools().Spawn(StringConst::POOL_OPPONENT_NAME, *prefab, {}, 0);
  EXPECT_EQ(enemy->HpRemaining(), 30);
}

}  // namespace
}  // namespace swarmbreak
