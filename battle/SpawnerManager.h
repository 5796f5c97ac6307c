#pragma once
#include <string_view>
#include <unordered_map>
#include <vector>

#include "common/EventID.h"
#include "common/EventParam.h"
#include "common/Singleton.h"
#include "engine/core/Entity.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector.h"
#include "engine/templates/FieldList.h"
#include "engine/templates/TemplateRef.h"
#include "progression/ChapterLevelData.h"
#include "progression/DropBox.h"

namespace swarmbreak {

// The battle's wave spawner: turns the chapter's schedule into monsters on a
// ring around the hero, brings the mini-bosses and bosses in at their times,
// keeps the attack of every monster kind, warns of sudden attacks and boss
// assaults, and ends the chapter when its time is over. Everything runs on
// the run clock, which stands still during a boss fight.
class SpawnerManager : public Singleton<SpawnerManager> {
 public:
  static constexpr std::string_view TypeName = "SpawnerManager";

  static void Fields(engine::FieldList<SpawnerManager>& f);

  // A point `radius` from `center` in a random direction; on the center
  // itself when the drawn direction is too short to point anywhere.
  static engine::Vec3 RingPosition(engine::Vec3 center, float radius);

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;

  // The contact attack of a monster kind: the latest record that named it,
  // or 1 (logged) for a kind no record has named yet.
  int GetAttack(int monsterId);
  // What a monster kind drops: from the wave in force, the mini-bosses, the
  // bosses, else the default drops.
  const std::vector<DropBox>& GetDropBox(int idMonster) const;
  // The hero, once found; null before.
  engine::Entity* MainCharacter() const;

  // Authored.
  engine::TemplateRef prefabBirdCage;  // placed with every boss
  std::vector<DropBox> dropBoxDefault;
  float bossTrackerInterval = 1;

  const ChapterLevelData* curChapterData = nullptr;
  const WaveMonsterData* curWaveData = nullptr;  // none between two wave windows
  float lastTimeSpawn = 0;
  bool IsCombatBoss = false;
  engine::EntityRef mainCharacter;
  int miniBossCounter = 0;
  int monstersSpawned = 0;  // every monster, mini-boss and boss placed so far
  int bossCounter = 0;
  float lastTimeTrackBoss = 1;
  float lastTimeTrackMiniBoss = 1;
  std::unordered_map<int, int> dictUnitAttack;
  bool isInit = false;
  bool isTimeout = false;

  // Warning before the boss comes, in seconds of game time.
  static constexpr float BossEntranceDelay = 4;
  // Spawns of one batch between two short breathers, and the breather in
  // real milliseconds: a big batch is spread over frames.
  static constexpr int SpawnsPerStep = 6;
  static constexpr float SpawnStepMs = 33;

 private:
  float RunClock() const;
  engine::Entity* FindHero();

  void TimeOut();
  void TrackBoss();
  void TrackMiniBoss();
  void UpdateWave();
  void SpawnWave();

  engine::Routine BossEntrance(const BossContainer* boss);
  void SpawnBoss(const BossContainer& boss);
  void SpawnMiniBoss(const MiniBossContainer& miniBoss);
  engine::Routine SpawnBatch(const MonsterContainerData* container, float minDistance, float deltaDistance);
  // Hands the strength to the monster about to be spawned and spawns it.
  engine::Entity* SpawnMonster(const engine::TemplateRef& prefab, engine::Vec3 at, int hp, float mSpeed);

  void SetAttack(int monsterId, int atk);
  void Warn(EventID warning);
  void OnBossDie(engine::Component* sender, const EventParam& param);
};

}  // namespace swarmbreak
