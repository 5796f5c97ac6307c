/*
 * Covers the two ways an exploding monster ends, by touching the hero or by being killed, using
 * the shipped Bomber. In both cases it leaves the field without the usual pause before death, and
 * its blast comes out of the effects pool.
 */
#include <gtest/gtest.h>

#include "battle/MonsterSelfKill.h"
#include "tests/battle/MonsterFixture.h"

namespace swarmbreak::testing {
namespace {

using engine::Vec3;

class MonsterSelfKillTest : public MonsterWorld {
 protected:
  MonsterSelfKillTest() {
    SetDefaultDrops({{100, "Items/GemSmall"}});
    bomber = engine::TemplateLibrary::Instance().Load("GameData/Prefabs/Enemy/Bomber");
  }
  const engine::Template* bomber = nullptr;
};

TEST_F(MonsterSelfKillTest, TouchingTheHeroHurtsItOnceAndBlowsUpAtOnce) {
  // A distinct number, so that the attack recorded by the hero can be traced to this lookup.
  EnemyBase::GetAttackById = [](int) { return 7; };
  auto* monster = Spawn<MonsterSelfKill>(*bomber, {1.5f, 0, 0});
  // It walks into the hero; the step of the touch settles everything.
  for (int i = 0; i < 300 && Spawned(*monster); ++i) Frames(1);
  ASSERT_FALSE(Spawned(*monster));
  EXPECT_EQ(hero->attacksTaken, std::vector<int>{7});
  EXPECT_EQ(GameDynamicData::KillCount, 1);
  EXPECT_EQ(deathNotices, 1);
  EXPECT_EQ(pools().Spawned(StringConst::POOL_EXP_NAME).size(), 1u);
  ASSERT_EQ(pools().Spawned(StringConst::POOL_FX_NAME).size(), 1u);
  EXPECT_EQ(pools().Spawned(StringConst::POOL_FX_NAME)[0]->tag(), StringConst::TAG_MONSTER_SELF_KILL);
  Advance(1);
  // Still one: the blast at the hero's position does not hurt it a second time.
  EXPECT_EQ(hero->attacksTaken.size(), 1u);
}

TEST_F(MonsterSelfKillTest, KilledByWeaponsItBlowsUpWithoutAPauseAndItsBlastHurtsNeighbours) {
  auto* monster = Spawn<MonsterSelfKill>(*bomber, {2, 2, 0});
  // Only 0.6 away, within reach of the blast, while the hero at the origin is too far off.
  auto* neighbour = Spawn(*bomber, {2.6f, 2, 0});
  Frames(2);
  Kill(*monster);
  // Checked with no time passed since the hit.
  EXPECT_FALSE(Spawned(*monster));
  EXPECT_EQ(monster->HpRemaining(), 0);
  EXPECT_EQ(GameDynamicData::KillCount, 1);
  // The blast carries the hero's attack of 4 to the monster beside it.
  Frames(2);
  // 10 health less the 4 of the blast.
  EXPECT_EQ(neighbour->HpRemaining(), 6);
  EXPECT_TRUE(hero->attacksTaken.empty());
}

}  // namespace
}  // namespace swarmbreak::testing
