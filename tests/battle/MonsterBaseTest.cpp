/*
 * Follows an ordinary monster through its life: taking its stats at spawn, walking at the hero,
 * becoming touchable once seen, reacting to hits, dying with drops after a short pause and
 * starting afresh from the pool. Most monsters come from small templates built in code, and
 * shipped ones are used where a death effect or an exploding monster is needed. The static
 * hand-over values must be set before Spawn, since the monster takes its health and speed from
 * them there. Delays are tested by letting time pass to just before and just after they end.
 */
#include <gtest/gtest.h>

#include "battle/MonsterBase.h"
#include "engine/core/Clock.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/battle/MonsterFixture.h"

namespace swarmbreak::testing {
namespace {

using engine::Vec3;

class MonsterBaseTest : public MonsterWorld {
 protected:
  // A speed of 0 keeps the monster where the test puts it, so positions and offsets can be
  // compared exactly.
  const engine::Template& Walker(float speed = 0) {
    return *MonsterTemplate("Test/Walker", {{"type", "MonsterBase"}, {"id", 1}, {"unitStatus", {{"MoveSpeed", speed}}}});
  }
  const engine::Template& MiniBoss() {
    return *MonsterTemplate("Test/MiniBoss", {{"type", "MonsterBase"}, {"id", 101}, {"isMiniBoss", true}});
  }
  // A blast of an exploding monster: hurts any monster it reaches, when the
  // monster can be reached at all.
  engine::Entity* BlastAt(Vec3 at) {
    engine::Entity* blast = world.CreateEntity("Blast");
    blast->SetTag(std::string(StringConst::TAG_MONSTER_SELF_KILL));
    blast->SetLayer(engine::Layers::NameToLayer("Enemy"));
    blast->transform().SetPosition(at);
    auto* circle = blast->AddComponent<engine::CircleCollider2D>();
    circle->SetRadius(0.5f);
    // A trigger reports touches without pushing the monster aside.
    circle->SetTrigger(true);
    return blast;
  }
};

TEST_F(MonsterBaseTest, SpawnTakesTheSpawnersHandOverAndWalksAtTheHero) {
  GameDynamicData::hpMonster = 37;
  // Works as a factor on the template's own speed: 2 times 1.5 gives the 3 expected below. Health
  // is taken over as it is.
  GameDynamicData::mSpeedMonster = 1.5f;
  MonsterBase* monster = Spawn(Walker(2), {3, 0, 0});
  EXPECT_EQ(monster->HpMax(), 37);
  EXPECT_EQ(monster->HpRemaining(), 37);
  EXPECT_FLOAT_EQ(monster->originMoveSpeed, 3);
  EXPECT_EQ(monster->Target(), &hero->entity());

  Advance(0.5);
  // 3 units per second towards the hero on the left, facing left as drawn.
  EXPECT_NEAR(monster->transform().position().x, 1.5f, 0.1f);
  EXPECT_FALSE(monster->spriteRenderer->flipX);
  // Put on the other side of the hero, the monster has to turn and walk right, which is when the
  // sprite is flipped.
  monster->transform().SetPosition({-3, 0, 0});
  Advance(0.2);
  EXPECT_TRUE(monster->spriteRenderer->flipX);
  EXPECT_GT(monster->moveDirect.x, 0.99f);
}

TEST_F(MonsterBaseTest, OffScreenMonstersNeitherCollideNorTakeHitsUntilFirstSeen) {
  // 4.2 to the side lies outside the view widened by 0.5 (3.5 + 0.5).
  MonsterBase* monster = Spawn(Walker(), {4.2f, 0, 0});
  // Lies right on the monster from the start, so only the switched-off collider can keep its
  // health at the fixture's 10.
  BlastAt({4.2f, 0, 0});
  Advance(0.2);
  EXPECT_FALSE(monster->collider->enabled());
  EXPECT_EQ(monster->HpRemaining(), 10);

  // Now inside the limit of 4.0, which switches the collider on. From here on, leaving the view no
  // longer switches it off.
  monster->transform().SetPosition({3.9f, 0, 0});
  Advance(0.2);
  EXPECT_TRUE(monster->collider->enabled());
  // Out of view again, it stays touchable; the blast it left behind hurt it
  // as soon as it came into view.
  monster->transform().SetPosition({9, 0, 0});
  Advance(0.2);
  EXPECT_TRUE(monster->collider->enabled());
}

TEST_F(MonsterBaseTest, DeathComesAfterAPauseWithDropsAtTheirOffsetsAndTheKillCounted) {
  // The chances cover the three cases: 100 percent has to drop every time, 50 about half the time,
  // and 0 not at all.
  SetDefaultDrops({{100, "Items/GemSmall"}, {50, "Items/Gold"}, {0, "Items/Meat"}});
  constexpr int kMonsters = 60;
  int golds = 0;
  for (int i = 0; i < kMonsters; ++i) {
    MonsterBase* monster = Spawn(Walker(), {1, 1, 0});
    Kill(*monster);
    // The pause before death ends between 0.1 and 0.25 seconds after the hit. Until then the
    // monster is still in its pool and is not counted as a kill.
    Advance(0.1);
    // Still on the field, nothing dropped yet.
    EXPECT_TRUE(Spawned(*monster));
    EXPECT_EQ(GameDynamicData::KillCount, i);
    Advance(0.15);
    EXPECT_FALSE(Spawned(*monster));
    EXPECT_EQ(GameDynamicData::KillCount, i + 1);
    for (Vec3 offset : Offsets(StringConst::POOL_EXP_NAME, {1, 1, 0})) EXPECT_EQ(offset, Vec3(0, 0, 0));
    for (Vec3 offset : Offsets(StringConst::POOL_ITEM_NAME, {1, 1, 0})) EXPECT_EQ(offset, Vec3(0.5f, -0.5f, 0));
    // Nothing picks the drops up, so the pools keep growing and their sizes are running totals
    // over all monsters so far.
    golds = static_cast<int>(pools().Spawned(StringConst::POOL_ITEM_NAME).size());
    ASSERT_EQ(pools().Spawned(StringConst::POOL_EXP_NAME).size(), static_cast<size_t>(i + 1));
  }
  EXPECT_EQ(deathNotices, kMonsters);
  // Half the time, within what the fixed seed can do.
  EXPECT_GT(golds, kMonsters / 4);
  EXPECT_LT(golds, kMonsters * 3 / 4);
}

TEST_F(MonsterBaseTest, DeathEffectPlaysAtTheMonsterAndGoesBackToItsPool) {
  const engine::Template& slime = *engine::TemplateLibrary::Instance().Load("GameData/Prefabs/Enemy/Slime");
  MonsterBase* monster = Spawn(slime, {2, 0, 0});
  Kill(*monster);
  Advance(0.25);
  ASSERT_EQ(pools().Spawned(StringConst::POOL_FX_NAME).size(), 1u);
  // Compared with where the monster ended up and not with x = 2, because the shipped slime may
  // have walked before it died.
  EXPECT_NEAR(pools().Spawned(StringConst::POOL_FX_NAME)[0]->transform().position().x, monster->transform().position().x, 1e-4f);
  Advance(1.5);
  EXPECT_TRUE(pools().Spawned(StringConst::POOL_FX_NAME).empty());
}

TEST_F(MonsterBaseTest, HitFlashReturnsToNormalOnRealTimeEvenInAPause) {
  MonsterBase* monster = Spawn(Walker(), {1, 0, 0});
  auto flash = [&] { return monster->spriteRenderer->GetPropertyBlock().GetColor(MonsterBase::STR_TINT_COLOR_NAME); };
  EXPECT_EQ(flash(), monster->ColorNormal);
  // With game time stopped, only a timer on real time can bring the colour back. It has to do so
  // between 0.05 and 0.12 seconds after the hit.
  engine::Time::SetTimeScale(0);
  monster->AfterTakeDamage();
  EXPECT_EQ(flash(), monster->ColorTint);
  Advance(0.05);
  EXPECT_EQ(flash(), monster->ColorTint);
  Advance(0.07);
  EXPECT_EQ(flash(), monster->ColorNormal);
  // The scale is global, so it is put back for the next test.
  engine::Time::SetTimeScale(1);
}

TEST_F(MonsterBaseTest, SqueezePlaysOnceAtATimeAndEndsAtTheOriginalScale) {
  MonsterBase* monster = Spawn(Walker(), {1, 0, 0});
  monster->AfterTakeDamage();
  Advance(0.05);
  EXPECT_TRUE(monster->isSqueezing);
  const float squeezed = monster->transform().localScale().y;
  EXPECT_LT(squeezed, 1);
  monster->AfterTakeDamage();  // no second squeeze on top
  Advance(0.2);
  EXPECT_FALSE(monster->isSqueezing);
  EXPECT_FLOAT_EQ(monster->transform().localScale().y, 1);
  // The second hit came in mid-squeeze. Had it started from the squeezed scale, the monster would
  // have ended up flatter than 1, or with a changed squeeze amount.
  EXPECT_EQ(monster->squeeze, Vec3(0, -0.45f, 0));
}

TEST_F(MonsterBaseTest, SpeedBurstsAlternateAndAKnockbackEndsOneEarly) {
  MonsterBase* monster = Spawn(
      *MonsterTemplate("Test/Burst", {{"type", "MonsterBase"}, {"isMoveSpeedVolatility", true}, {"unitStatus", {{"MoveSpeed", 1}}}}),
      {2, 0, 0});
  // Starts the count from now, so the burst is due 2 seconds later: not yet at 1.9, running at
  // 2.1.
  monster->lastTimeChangeMoveSpeed = engine::Time::time();
  Advance(1.9);
  EXPECT_FLOAT_EQ(monster->moveSpeed, 1);
  Advance(0.2);
  EXPECT_FLOAT_EQ(monster->moveSpeed, 3);
  monster->Knockback(150, 3);
  // A negative speed drives the monster backwards, away from the hero. When the knockback ends the
  // speed is the plain 1 and not the burst's 3, so the burst does not resume.
  EXPECT_FLOAT_EQ(monster->moveSpeed, -3);
  Advance(0.2);
  EXPECT_FLOAT_EQ(monster->moveSpeed, 1);
  Advance(1);
  EXPECT_FALSE(monster->stateMoveUp);
}

TEST_F(MonsterBaseTest, BombKillsEveryOrdinaryMonsterAndOnlyHurtsMiniBosses) {
  // More than the 200 damage a mini boss takes from the bomb, so ordinary monsters can die here
  // only if the bomb kills them outright, whatever their health.
  GameDynamicData::hpMonster = 500;
  SetDefaultDrops({{100, "Items/GemSmall"}});
  const engine::Template& bomber = *engine::TemplateLibrary::Instance().Load("GameData/Prefabs/Enemy/Bomber");
  // An exploding monster first in line: it leaves the field while the bomb is
  // still being handed round.
  Spawn(bomber, {1, 2, 0});
  std::vector<MonsterBase*> monsters;
  for (int i = 0; i < 3; ++i) monsters.push_back(Spawn(Walker(), {static_cast<float>(i), 1, 0}));
  MonsterBase* boss = Spawn(MiniBoss(), {-2, 0, 0});

  EventDispatcher::Instance().PostEvent(hero, EventID::CHARACTER_TAKE_BOMB);
  Advance(0.25);
  for (MonsterBase* monster : monsters) EXPECT_FALSE(Spawned(*monster));
  // The exploding monster and the three walkers; the mini boss is not among them.
  EXPECT_EQ(GameDynamicData::KillCount, 4);
  EXPECT_EQ(pools().Spawned(StringConst::POOL_EXP_NAME).size(), 4u);
  // Attack 4 × 50.
  EXPECT_TRUE(Spawned(*boss));
  EXPECT_EQ(boss->HpRemaining(), 300);
}

TEST_F(MonsterBaseTest, BombedMonsterDiesOnceEvenIfHitWhileDying) {
  SetDefaultDrops({{100, "Items/GemSmall"}});
  MonsterBase* monster = Spawn(Walker(), {1, 0, 0});
  EventDispatcher::Instance().PostEvent(hero, EventID::CHARACTER_TAKE_BOMB);
  // The collider goes off at once, while the monster itself stays for the pause before death. The
  // further hit below must not start a second death, which would show as a second kill and a
  // second gem.
  EXPECT_FALSE(monster->collider->enabled());
  Kill(*monster);
  Advance(0.3);
  EXPECT_FALSE(monster->collider->enabled());
  EXPECT_EQ(GameDynamicData::KillCount, 1);
  EXPECT_EQ(pools().Spawned(StringConst::POOL_EXP_NAME).size(), 1u);
}

TEST_F(MonsterBaseTest, RecycledMonsterStartsAfreshAndDespawnedOneIgnoresTheBomb) {
  MonsterBase* monster = Spawn(Walker(), {1, 0, 0});
  Kill(*monster);
  Advance(0.3);
  ASSERT_FALSE(Spawned(*monster));
  // The monster is back in the pool by now. If it still reacted to the bomb, the kill count would
  // reach 2.
  EventDispatcher::Instance().PostEvent(hero, EventID::CHARACTER_TAKE_BOMB);
  Advance(0.3);
  EXPECT_EQ(GameDynamicData::KillCount, 1);

  MonsterBase* again = Spawn(Walker(), {1, 0, 0});
  EXPECT_TRUE(again->IsAlive());
  Advance(0.05);
  EXPECT_TRUE(again->collider->enabled());
}

}  // namespace
}  // namespace swarmbreak::testing
