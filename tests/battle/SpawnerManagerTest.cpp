/*
 * Plays small fixture chapters through a spawner and checks the field, the posted notices and the
 * spawner's state; a second suite then checks the shipped chapter data without running a spawner.
 * The spawner tests start with StartSpawner, then move time with PlayUntil for the run clock,
 * Frames for single frames, or Advance where a boss holds that clock still. Expected counts, radii
 * and hit points mirror the fixture's records, so the two have to change together. The
 * shipped-data suite shares one loaded StaticData per test and looks templates up under the
 * content directory.
 */
#include "battle/SpawnerManager.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <set>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "battle/EnemyBase.h"
#include "engine/core/Log.h"
#include "progression/StaticData.h"
#include "tests/battle/SpawnerManagerFixture.h"

namespace swarmbreak {
namespace {

using testing::SpawnerWorld;
using testing::SpawnProbe;

// Leaves z out, so depth never counts towards a spawn ring's radius.
float DistanceXY(engine::Vec3 a, engine::Vec3 b) { return std::hypot(a.x - b.x, a.y - b.y); }

class SpawnerTest : public SpawnerWorld {};

TEST_F(SpawnerTest, FirstBatchComesAtOneSecondSixAtATimeOnTheRing) {
  StartSpawner();
  PlayUntil(0.95f);
  EXPECT_TRUE(Monsters().empty());

  PlayUntil(1.0f);
  // Six in the frame the clock reaches 1 s, the last two after 33 ms of real time.
  EXPECT_EQ(Monsters().size(), 6u);
  // One frame more still shows six; by the third the short gap has passed and the batch is whole
  // at 6 + 2 = 8.
  Frames(1);
  EXPECT_EQ(Monsters().size(), 6u);
  Frames(2);
  ASSERT_EQ(Monsters().size(), 8u);

  for (engine::Entity* monster : Monsters()) {
    const float r = DistanceXY(monster->transform().position(), HeroAt);
    // The ring runs from 9 to 10 around the hero; the 1e-4 absorbs float rounding from adding the
    // hero's position and taking it off again.
    EXPECT_GE(r, 9.0f - 1e-4f);
    EXPECT_LE(r, 10.0f + 1e-4f);
    EXPECT_EQ(monster->transform().localScale(), engine::Vec3(0.8f, 0.8f, 1));
    EXPECT_EQ(monster->GetComponent<SpawnProbe>()->hp, 12);
    EXPECT_FLOAT_EQ(monster->GetComponent<SpawnProbe>()->mSpeed, 1.2f);
  }
  PlayUntil(2.0f);
  // The batch at 2 s is split the same way, so it needs these frames before the total is 2 x 8 =
  // 16.
  Frames(3);
  EXPECT_EQ(Monsters().size(), 16u);
}

TEST_F(SpawnerTest, BetweenTwoWindowsOnlyTheMiniBossComes) {
  StartSpawner();
  PlayUntil(3.2f);
  Frames(3);
  // Kept as a baseline, so the checks below measure only what is added after the first wave.
  const size_t afterFirstWave = Monsters().size();
  EXPECT_EQ(afterFirstWave, 16u);  // the batches at 1 and 2 s
  // In the gap between two windows no wave is in force, which shows as a null pointer, not as the
  // wave that just ended.
  EXPECT_EQ(spawner->curWaveData, nullptr);

  PlayUntil(3.9f);
  EXPECT_EQ(Monsters().size(), afterFirstWave);
  EXPECT_EQ(CountNamed(StringConst::POOL_OPPONENT_NAME, "Chief"), 0);

  // The mini-boss tracker looks once a second of run clock: the one due at 4 s
  // comes at the first check from 4 s on.
  PlayUntil(4.9f);
  ASSERT_EQ(Monsters().size(), afterFirstWave + 1);
  // New spawns are expected at the back of the list; the name check that follows confirms the
  // right one was picked.
  engine::Entity* chief = Monsters().back();
  EXPECT_EQ(chief->name(), "Chief");
  EXPECT_GE(spawner->lastTimeTrackMiniBoss, 4.0f);
  const float r = DistanceXY(chief->transform().position(), HeroAt);
  EXPECT_GE(r, 7.0f - 1e-4f);
  EXPECT_LE(r, 8.0f + 1e-4f);
  // Its size is the template's: the record's size factor is not applied.
  EXPECT_EQ(chief->transform().localScale(), engine::Vec3(1.5f, 1.5f, 1));
  EXPECT_EQ(chief->GetComponent<SpawnProbe>()->hp, 300);
  EXPECT_EQ(spawner->miniBossCounter, 1);
}

TEST_F(SpawnerTest, ASuddenAttackWaveWarnsAndItsAttackHoldsForEveryMonsterOfTheKind) {
  StartSpawner();
  PlayUntil(1.0f);
  // GetAttackById is an assignable static hook, so this call also needs the hook to be connected
  // by the time the run is going.
  EXPECT_EQ(EnemyBase::GetAttackById(1), 5);
  EXPECT_EQ(notices.Count(EventID::WARNING_SUDDEN_ATTACK), 0);

  // The capture opens after the first wave has set its values, so the line matched below has to
  // come from the second wave.
  engine::LogCapture log;
  PlayUntil(5.0f);
  EXPECT_EQ(notices.Count(EventID::WARNING_SUDDEN_ATTACK), 1);
  // The walkers of the first wave are still out and now hit with the second wave's value.
  EXPECT_EQ(EnemyBase::GetAttackById(1), 9);
  EXPECT_EQ(EnemyBase::GetAttackById(2), 3);
  EXPECT_TRUE(log.Contains("idMonster 1, damage 9"));
  // A new wave's first batch comes at once, on its own ring.
  Frames(1);
  EXPECT_EQ(CountNamed(StringConst::POOL_OPPONENT_NAME, "Brute"), 1);
  engine::Entity* brute = Monsters().back();
  const float r = DistanceXY(brute->transform().position(), HeroAt);
  EXPECT_GE(r, 4.0f - 1e-4f);
  EXPECT_LE(r, 4.5f + 1e-4f);
  EXPECT_EQ(brute->GetComponent<SpawnProbe>()->hp, 40);

  PlayUntil(7.5f);
  // Later play must not repeat the warning: it still counts one, 2.5 s after the wave began.
  EXPECT_EQ(notices.Count(EventID::WARNING_SUDDEN_ATTACK), 1);
}

TEST_F(SpawnerTest, AKindNoRecordNamedHitsWithOneAndIsLogged) {
  StartSpawner();
  Frames(1);
  engine::LogCapture log;
  // The fallback is 1 and not 0, so a monster without a record still does damage.
  EXPECT_EQ(spawner->GetAttack(42), 1);
  EXPECT_TRUE(log.Contains("Dict Monster Spawn not available :42"));
}

TEST_F(SpawnerTest, TheChapterEndsOneSecondAfterItsTimeAndClearsTheField) {
  StartSpawner();
  PlayUntil(1.0f);
  Frames(3);
  // A gem lies in a different pool from the monsters, so the end of the chapter is seen to empty
  // both.
  engine::Entity* gem = pools().Spawn(StringConst::POOL_EXP_NAME, *engine::TemplateLibrary::Instance().Load("Fixture/Gem"),
                                      HeroAt, 0);
  ASSERT_NE(gem, nullptr);

  // Just short of the end, which is the chapter's play time of 8 s plus one.
  PlayUntil(8.95f);
  EXPECT_EQ(notices.Count(EventID::CAMPAIGN_FINISH), 0);
  EXPECT_FALSE(Monsters().empty());

  PlayUntil(9.0f);
  Frames(1);
  EXPECT_EQ(notices.Count(EventID::CAMPAIGN_FINISH), 1);
  EXPECT_TRUE(spawner->isTimeout);
  EXPECT_TRUE(GameDynamicData::IsSurviveSuccess);
  EXPECT_TRUE(Monsters().empty());
  EXPECT_TRUE(pools().Spawned(StringConst::POOL_EXP_NAME).empty());

  // Two seconds past the end nothing may spawn again and the finish may not be posted a second
  // time.
  PlayUntil(11.0f);
  EXPECT_EQ(notices.Count(EventID::CAMPAIGN_FINISH), 1);
  EXPECT_TRUE(Monsters().empty());
}

// Chapter 2: walkers until 3 s, then the boss, which holds the run clock and
// with it the chapter's end.
TEST_F(SpawnerTest, ABossClearsTheFieldAfterItsWarningAndTheChapterEndsAfterItDies) {
  StartSpawner(2);
  PlayUntil(2.5f);
  // Dropped before the boss comes, to tell its entrance, which leaves gems lying, from the
  // chapter's end, which removes them.
  engine::Entity* gem = pools().Spawn(StringConst::POOL_EXP_NAME, *engine::TemplateLibrary::Instance().Load("Fixture/Gem"),
                                      HeroAt, 0);
  ASSERT_FALSE(Monsters().empty());

  // The boss tracker looks once a second of run clock, from 2 s on.
  for (int frame = 0; frame < 60 && !notices.Count(EventID::WARNING_BOSS_ASSAULT); ++frame) Frames(1);
  ASSERT_EQ(notices.Count(EventID::WARNING_BOSS_ASSAULT), 1);
  EXPECT_GE(manager->TotalTimePlay, 3.0f);
  EXPECT_TRUE(spawner->IsCombatBoss);
  EXPECT_TRUE(manager->IsCombatBoss());
  // Compared exactly further down: while the boss is due or alive the run clock may not move at
  // all.
  const float heldClock = manager->TotalTimePlay;
  const size_t beforeEntrance = Monsters().size();

  // Advance is needed here because PlayUntil waits on the run clock, which now stands still. 3.9 s
  // is still inside the warning and 3.9 + 0.2 = 4.1 s is past it.
  Advance(3.9);
  EXPECT_EQ(manager->TotalTimePlay, heldClock);
  EXPECT_EQ(Monsters().size(), beforeEntrance);  // no waves during the warning
  EXPECT_EQ(notices.Count(EventID::BOSS_APPEAR), 0);

  Advance(0.2);
  EXPECT_EQ(notices.Count(EventID::BOSS_APPEAR), 1);
  // Exactly one is left: the walkers counted before the entrance are gone and the boss is the only
  // monster out.
  ASSERT_EQ(Monsters().size(), 1u);
  engine::Entity* boss = Monsters().front();
  EXPECT_EQ(boss->name(), "Chief");
  // A boss is set at a fixed spot 3 above the hero, not on a random ring, so the position can be
  // compared exactly; the cage shares that spot.
  EXPECT_EQ(boss->transform().position(), HeroAt + engine::Vec3(0, 3, 0));
  EXPECT_EQ(boss->transform().localScale(), engine::Vec3(3, 3, 2));
  EXPECT_EQ(boss->GetComponent<SpawnProbe>()->hp, 1000);
  EXPECT_EQ(EnemyBase::GetAttackById(9), 11);
  engine::Entity* cage = world.FindByName("Cage");
  ASSERT_NE(cage, nullptr);
  EXPECT_EQ(cage->transform().position(), HeroAt + engine::Vec3(0, 3, 0));
  // Gems on the ground stay through the boss's entrance.
  EXPECT_TRUE(pools().IsSpawned(StringConst::POOL_EXP_NAME, *gem));

  // The chapter's time is long over on the wall, not on the run clock.
  Advance(5.0);
  EXPECT_EQ(notices.Count(EventID::CAMPAIGN_FINISH), 0);

  // Posting the event stands in for killing the boss; the spawner has to leave boss combat within
  // the call itself.
  EventDispatcher::Instance().PostEvent(nullptr, EventID::BOSS_DIE);
  EXPECT_FALSE(spawner->IsCombatBoss);
  // The finish is bracketed: 0.9 s after the death is too early, 1.1 s is enough.
  Advance(0.9);
  EXPECT_EQ(notices.Count(EventID::CAMPAIGN_FINISH), 0);
  Advance(0.2);
  EXPECT_EQ(notices.Count(EventID::CAMPAIGN_FINISH), 1);
}

TEST_F(SpawnerTest, DropsComeFromTheWaveInForceThenMiniBossesThenBossesElseTheDefault) {
  StartSpawner();
  // The default uses 25 percent, a number none of the other expected drops has, so a fallback can
  // be recognised even where the item is the same.
  spawner->dropBoxDefault = {DropBox{25, engine::TemplateRef("Fixture/Meat")}};
  PlayUntil(0.5f);
  struct Case {
    int id;
    int percent;
    const char* item;
  };
  // Kind 3 and the default both drop meat, so only 100 against 25 tells them apart. Kind 2 belongs
  // to the second wave, which is not in force at 0.5 s, and 77 has no record, so both get the
  // default.
  for (const Case& c : {Case{1, 100, "Fixture/Gem"}, Case{3, 100, "Fixture/Meat"}, Case{2, 25, "Fixture/Meat"}, Case{77, 25, "Fixture/Meat"}}) {
    const auto& drops = spawner->GetDropBox(c.id);
    ASSERT_EQ(drops.size(), 1u) << c.id;
    EXPECT_EQ(drops[0].percent, c.percent) << c.id;
    EXPECT_EQ(drops[0].prefabItem.path(), c.item) << c.id;
  }
  // In the second wave kind 1 drops what that wave says.
  PlayUntil(5.2f);
  EXPECT_EQ(spawner->GetDropBox(1)[0].percent, 50);
  // Kind 2 now has a record in the wave in force, and its empty list counts as the answer: it
  // drops nothing, where at 0.5 s it still got the default.
  EXPECT_TRUE(spawner->GetDropBox(2).empty());
}

TEST_F(SpawnerTest, BossDropsAreFoundByTheBossId) {
  StartSpawner(2);
  Frames(1);
  ASSERT_EQ(spawner->GetDropBox(9).size(), 1u);
  EXPECT_EQ(spawner->GetDropBox(9)[0].prefabItem.path(), "Fixture/Gem");
}

TEST_F(SpawnerTest, OutsideTheCampaignTheSpawnerStaysIdle) {
  // The mode has to be set before the spawner starts, as it decides whether the spawner sets
  // itself up.
  GameDynamicData::CurGameMode = GameMode::DAILY_QUEST;
  StartSpawner();
  spawner->dropBoxDefault = {DropBox{10, engine::TemplateRef("Fixture/Gem")}};
  // This is past the 9 s at which the same chapter would have ended, so waves, warnings and the
  // finish would all have shown by now.
  PlayUntil(10.5f);
  EXPECT_FALSE(spawner->isInit);
  EXPECT_TRUE(Monsters().empty());
  EXPECT_TRUE(notices.posted.empty());
  // Drops can still be asked for while idle: kind 1 gets the default's 10, not the 100 of its
  // campaign record.
  EXPECT_EQ(spawner->GetDropBox(1)[0].percent, 10);
}

TEST_F(SpawnerTest, AMissingChapterFallsBackToTheFirst) {
  engine::LogCapture log;
  StartSpawner(7);
  Frames(1);
  EXPECT_TRUE(log.Contains("Level doesn't available :7"));
  ASSERT_NE(spawner->curChapterData, nullptr);
  EXPECT_EQ(spawner->curChapterData->level, 1);
}

}  // namespace
}  // namespace swarmbreak

namespace swarmbreak {
namespace {

// The monster id authored on the unit component of a template's file.
int MonsterIdOf(const std::string& resourcePath) {
  std::ifstream in(std::string(SWARMBREAK_CONTENT_DIR) + "/Resources/" + resourcePath + ".json");
  // With exceptions turned off, a missing or malformed file gives a discarded value instead of a
  // throw; that is no object, so the result is -1.
  const nlohmann::json monster = nlohmann::json::parse(in, nullptr, false);
  if (!monster.is_object()) return -1;
  // A file without components yields an empty array and falls through to -1. Otherwise the first
  // component with an integer id decides.
  for (const auto& component : monster.value("components", nlohmann::json::array()))
    if (component.contains("id") && component["id"].is_number_integer()) return component["id"].get<int>();
  return -1;
}

// Loads the real chapter data and points the template library at the real resources, so a failure
// here means content has to be corrected, not the spawner.
class ShippedChapterWaves : public ::testing::Test {
 protected:
  ShippedChapterWaves() : data(SWARMBREAK_CONTENT_DIR) {
    engine::TemplateLibrary::Instance().SetRoot(SWARMBREAK_CONTENT_DIR "/Resources");
  }
  // The library is shared by the whole process, so it is emptied to keep these templates out of
  // later tests.
  ~ShippedChapterWaves() override { engine::TemplateLibrary::Instance().Clear(); }

  // The id is stored twice, in the chapter record and in the template, and the two must agree. A
  // failed ASSERT leaves only this helper: the id check is skipped, but the caller goes on to the
  // next monster.
  void ExpectMonster(const engine::TemplateRef& prefab, int id, const std::string& where) {
    ASSERT_TRUE(engine::TemplateLibrary::Instance().Exists(prefab.path())) << where << ": " << prefab.path();
    EXPECT_EQ(MonsterIdOf(prefab.path()), id) << where << ": " << prefab.path();
  }
  void ExpectDrops(const std::vector<DropBox>& drops, const std::string& where) {
    for (const DropBox& drop : drops) EXPECT_TRUE(engine::TemplateLibrary::Instance().Exists(drop.prefabItem.path())) << where;
  }

  StaticData data;
};

TEST_F(ShippedChapterWaves, EveryChapterIsCoveredByWavesOfMonstersThatExist) {
  ASSERT_EQ(data.levelsData.Chapters().size(), 3u);
  for (const ChapterLevelData* chapter : data.levelsData.Chapters()) {
    const std::string name = "chapter " + std::to_string(chapter->level);
    ASSERT_FALSE(chapter->waves.empty()) << name;
    // Windows follow each other without a gap from 0 s to the chapter's end,
    // which comes one second after its play time.
    float coveredTo = 0;
    int warnings = 0;
    for (const WaveMonsterData& wave : chapter->waves) {
      const std::string where = name + " wave at " + std::to_string(wave.timeStart);
      // Overlap is allowed, a gap is not: after a wave from 0 to 30, one starting at 25 or 30
      // passes and one at 31 fails.
      EXPECT_LE(wave.timeStart, coveredTo) << where;
      EXPECT_GT(wave.timeEnd, wave.timeStart) << where;
      EXPECT_GT(wave.timeInterval, 0) << where;
      // The maximum keeps a short wave inside a longer one from pulling the end back: covered to
      // 60, a wave ending at 40 leaves it at 60.
      coveredTo = std::max(coveredTo, wave.timeEnd);
      warnings += wave.isWarning;
      ASSERT_FALSE(wave.containers.empty()) << where;
      for (const MonsterContainerData& container : wave.containers) {
        EXPECT_GT(container.spawnCount, 0) << where;
        EXPECT_GT(container.monsterSetting.hp, 0) << where;
        EXPECT_GT(container.monsterSetting.atk, 0) << where;
        ExpectMonster(container.monsterSetting.PrefabMonster, container.monsterSetting.idMonster, where);
        ExpectDrops(container.monsterSetting.dropBox, where);
      }
    }
    // The loop would accept a negative start for the first wave; this pins it to 0.
    EXPECT_EQ(chapter->waves.front().timeStart, 0) << name;
    EXPECT_GE(coveredTo, chapter->timePlay + 1.0f) << name;
    EXPECT_GE(warnings, 2) << name;

    ASSERT_GE(chapter->miniBoss.size(), 3u) << name;
    // Times must strictly rise, so the first mini-boss comes after 0 s and no two share a time.
    // After the loop this holds the last one's time, which the boss is checked against.
    int previous = 0;
    for (const MiniBossContainer& miniBoss : chapter->miniBoss) {
      const std::string where = name + " mini-boss at " + std::to_string(miniBoss.timeSpawn);
      EXPECT_GT(miniBoss.timeSpawn, previous) << where;
      EXPECT_LT(miniBoss.timeSpawn, chapter->timePlay) << where;
      previous = miniBoss.timeSpawn;
      ExpectMonster(miniBoss.PrefabMonster, miniBoss.idMonster, where);
      ExpectDrops(miniBoss.dropBox, where);
    }
    // One boss closes the chapter, after its last mini-boss; its template is
    // the enemies' to check.
    ASSERT_EQ(chapter->listBoss.size(), 1u) << name;
    const BossContainer& boss = chapter->listBoss.front();
    EXPECT_GT(boss.timeSpawn, previous) << name;
    EXPECT_LT(boss.timeSpawn, chapter->timePlay) << name;
    EXPECT_GT(boss.hp, 0) << name;
    EXPECT_GT(boss.atk, 0) << name;
    EXPECT_FALSE(boss.PrefabBoss.path().empty()) << name;
    ExpectDrops(boss.dropBox, name + " boss");
  }
}

TEST_F(ShippedChapterWaves, EachChapterStartsGentleAndEndsDense) {
  for (const ChapterLevelData* chapter : data.levelsData.Chapters()) {
    // Monsters in one batch divided by the time between batches: containers of 6 and 4 every 2 s
    // give 5.
    auto perSecond = [](const WaveMonsterData& wave) {
      int count = 0;
      for (const MonsterContainerData& container : wave.containers) count += container.spawnCount;
      return count / wave.timeInterval;
    };
    // The toughest kind sets the value, however few of it come.
    auto strongest = [](const WaveMonsterData& wave) {
      int hp = 0;
      for (const MonsterContainerData& container : wave.containers) hp = std::max(hp, container.monsterSetting.hp);
      return hp;
    };
    const WaveMonsterData& first = chapter->waves.front();
    const WaveMonsterData& last = chapter->waves.back();
    // Strictly more than four times: a chapter opening at 2 a second must close above 8.
    EXPECT_GT(perSecond(last), 4 * perSecond(first)) << chapter->level;
    EXPECT_GT(strongest(last), 5 * strongest(first)) << chapter->level;
  }
}

TEST_F(ShippedChapterWaves, TheChaptersFieldDifferentMonsters) {
  std::vector<std::set<int>> kinds;
  for (const ChapterLevelData* chapter : data.levelsData.Chapters()) {
    // A set per chapter, so a kind that returns in many waves counts once.
    kinds.emplace_back();
    for (const WaveMonsterData& wave : chapter->waves)
      for (const MonsterContainerData& container : wave.containers) kinds.back().insert(container.monsterSetting.idMonster);
  }
  // Whole sets are compared: chapters may share kinds as long as one has a kind the other lacks.
  // The indexes rely on there being three chapters.
  EXPECT_NE(kinds[0], kinds[1]);
  EXPECT_NE(kinds[1], kinds[2]);
  EXPECT_NE(kinds[0], kinds[2]);
}

}  // namespace
}  // namespace swarmbreak
