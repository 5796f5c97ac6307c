/*
 * Plays a campaign chapter's schedule against the run clock. Start picks the chapter record, and
 * each Update checks the time limit, finds the hero and looks for a due boss; during a boss fight
 * it stops there, so mini-bosses and waves wait. Every monster is placed by SpawnMonster, after
 * SetAttack has stored its kind's attack for GetAttack to return. The routines keep pointers into
 * the chapter record, which therefore has to outlive them.
 */
#include "battle/SpawnerManager.h"

#include <cmath>
#include <numbers>
#include <string>

#include "battle/EnemyBase.h"
#include "battle/InGameManager.h"
#include "common/EventDispatcher.h"
#include "common/GameConfigData.h"
#include "common/StringConst.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/platform/WallClock.h"  // GameData owns one; its header only names it
#include "engine/pool/PoolManager.h"
#include "engine/templates/Template.h"
#include "progression/GameData.h"
#include "progression/GameDynamicData.h"
#include "shell/SoundController.h"

namespace swarmbreak {
namespace {

// A ring of radius base + width × u, u uniform in [0, 1].
float RingRadius(float base, float width) { return base + width * engine::Random::Value(); }

// A missing template gives a scale of one, so callers can multiply without checking.
engine::Vec3 TemplateScale(const engine::TemplateRef& prefab) {
  const engine::Template* t = prefab.get();
  return t ? t->root().scale : engine::Vec3::One();
}

}  // namespace

void SpawnerManager::Fields(engine::FieldList<SpawnerManager>& f) {
  f.Field("prefabBirdCage", &SpawnerManager::prefabBirdCage)
      .Field("dropBoxDefault", &SpawnerManager::dropBoxDefault)
      .Field("bossTrackerInterval", &SpawnerManager::bossTrackerInterval);
}

engine::Vec3 SpawnerManager::RingPosition(engine::Vec3 center, float radius) {
  // A uniform point of the unit disc gives a uniform direction.
  const float length = std::sqrt(engine::Random::Value());
  const float angle = 2 * std::numbers::pi_v<float> * engine::Random::Value();
  engine::Vec3 direction{};
  // The drawn length only decides whether there is a direction at all. Cosine and sine already
  // form a unit vector, so a radius of 7 lands 7 units away, on the center's own z.
  if (length > 0.00001f) direction = engine::Vec3(std::cos(angle), std::sin(angle), 0);
  return center + direction * radius;
}

void SpawnerManager::OnEnable() {
  EventDispatcher::Instance().RegisterListener(EventID::BOSS_DIE, this, &SpawnerManager::OnBossDie);
  // Enemies reach the attack table through this static hook. It looks the singleton up on each
  // call instead of capturing a pointer, and OnDisable clears it.
  EnemyBase::GetAttackById = [](int id) { return SpawnerManager::Instance()->GetAttack(id); };
}

void SpawnerManager::OnDisable() {
  EventDispatcher::Instance().RemoveListeners(this);
  EnemyBase::GetAttackById = nullptr;
}

void SpawnerManager::Start() {
  // The run clock holds still while a boss is on the field.
  InGameManager::Instance()->IsCombatBoss = [&battle = world(), self = entity().ref()] {
    // The callback can outlive this spawner, so it resolves an entity reference instead of holding
    // `this`; once the spawner is gone it answers false.
    engine::Entity* spawner = battle.Resolve(self);
    auto* manager = spawner ? spawner->GetComponent<SpawnerManager>() : nullptr;
    return manager && manager->IsCombatBoss;
  };

  dictUnitAttack.clear();
  // Outside the campaign isInit stays false, and Update then does nothing.
  if (GameDynamicData::CurGameMode != GameMode::CAMPAIGN) return;
  GameData* data = GameData::Instance();
  if (!data || !data->staticData) return;
  const ChapterLevelStaticData& chapters = data->staticData->levelsData;
  curChapterData = chapters.GetData(GameDynamicData::SelectChapterLevel);
  // A selected chapter without a record falls back to the configured starting chapter.
  if (!curChapterData) curChapterData = chapters.GetData(GameConfigData::Instance()->StartChapterLevel);
  isInit = curChapterData != nullptr;
}

void SpawnerManager::Update() {
  if (!isInit || isTimeout) return;
  // The chapter gets one second of grace: with a timePlay of 600 it ends once the clock passes
  // 601.
  if (RunClock() - 1 > curChapterData->timePlay) {
    TimeOut();
    return;
  }
  if (!FindHero()) return;
  TrackBoss();
  // Tested after TrackBoss, which may just have raised the flag, so no wave or mini-boss starts in
  // the same update as a boss warning.
  if (IsCombatBoss) return;
  TrackMiniBoss();
  UpdateWave();
  SpawnWave();
}

float SpawnerManager::RunClock() const { return InGameManager::Instance()->TotalTimePlay; }

engine::Entity* SpawnerManager::MainCharacter() const { return world().Resolve(mainCharacter); }

// The search by tag runs only while the stored reference does not resolve, so a replaced hero is
// picked up again.
engine::Entity* SpawnerManager::FindHero() {
  if (engine::Entity* hero = MainCharacter()) return hero;
  engine::Entity* hero = world().FindWithTag(StringConst::TAG_PLAYER);
  if (hero) mainCharacter = hero->ref();
  return hero;
}

// The chapter is survived: the field is cleared and the run ends.
void SpawnerManager::TimeOut() {
  // Set first and never lowered here, so the ending runs once.
  isTimeout = true;
  auto& pools = world().System<engine::PoolManager>();
  pools.DespawnAll(StringConst::POOL_OPPONENT_NAME);
  pools.DespawnAll(StringConst::POOL_EXP_NAME);
  if (GameDynamicData::CurGameMode != GameMode::CAMPAIGN) return;
  // Set before the event, so that listeners to the finish already read the success.
  GameDynamicData::IsSurviveSuccess = true;
  EventDispatcher::Instance().PostEvent(this, EventID::CAMPAIGN_FINISH);
}

void SpawnerManager::TrackBoss() {
  // The last check starts out at 1, so with the default interval of 1 the first check falls at
  // clock 2; a boss due at 1.5 is announced then.
  if (IsCombatBoss || RunClock() - lastTimeTrackBoss < bossTrackerInterval) return;
  lastTimeTrackBoss = RunClock();
  const auto& bosses = curChapterData->listBoss;
  // Every boss already due starts in this one check.
  while (bossCounter < static_cast<int>(bosses.size()) && RunClock() >= bosses[bossCounter].timeSpawn) {
    const BossContainer* boss = &bosses[bossCounter];
    // Raised at the warning, not at the arrival: the run clock and the waves already hold still
    // during the entrance delay.
    IsCombatBoss = true;
    ++bossCounter;
    Warn(EventID::WARNING_BOSS_ASSAULT);
    StartRoutine(BossEntrance(boss));
  }
}

engine::Routine SpawnerManager::BossEntrance(const BossContainer* boss) {
  co_await engine::WaitSeconds(BossEntranceDelay);
  // The boss fights alone; the gems on the ground stay.
  world().System<engine::PoolManager>().DespawnAll(StringConst::POOL_OPPONENT_NAME);
  // Has to follow the clearing, because the boss is spawned into the same pool and would be
  // removed with the rest.
  SpawnBoss(*boss);
  EventDispatcher::Instance().PostEvent(this, EventID::BOSS_APPEAR);
}

void SpawnerManager::SpawnBoss(const BossContainer& boss) {
  SetAttack(boss.idBoss, boss.atk);
  engine::Entity* hero = MainCharacter();
  // Three units above the hero, or above the origin when the hero is gone by the time the delay
  // ends.
  const engine::Vec3 at = (hero ? hero->transform().position() : engine::Vec3{}) + engine::Vec3(0, 3, 0);
  if (const engine::Template* cage = prefabBirdCage.get()) {
    if (engine::Entity* placed = cage->Instantiate(world())) placed->transform().SetPosition(at);
  }
  engine::Entity* spawned = SpawnMonster(boss.PrefabBoss, at, boss.hp, boss.mSpeed);
  // The factor applies to the template's own scale: a template scale of 2 and a factor of 1.5 give
  // 3.
  if (spawned) spawned->transform().SetLocalScale(TemplateScale(boss.PrefabBoss) * boss.sizeMultiply);
}

void SpawnerManager::TrackMiniBoss() {
  // Paced like the boss check but with its own timestamp. The clock stops in a boss fight, so due
  // times are pushed back, not missed.
  if (RunClock() - lastTimeTrackMiniBoss < bossTrackerInterval) return;
  lastTimeTrackMiniBoss = RunClock();
  const auto& miniBosses = curChapterData->miniBoss;
  while (miniBossCounter < static_cast<int>(miniBosses.size()) && RunClock() >= miniBosses[miniBossCounter].timeSpawn)
    SpawnMiniBoss(miniBosses[miniBossCounter++]);
}

// A mini-boss keeps its template's size: its record's size factor is not used.
void SpawnerManager::SpawnMiniBoss(const MiniBossContainer& miniBoss) {
  SetAttack(miniBoss.idMonster, miniBoss.atk);
  engine::Entity* hero = MainCharacter();
  if (!hero) return;
  // Lands between 7 and 8 units from the hero.
  const engine::Vec3 at = RingPosition(hero->transform().position(), RingRadius(7, 1));
  engine::Entity* spawned = SpawnMonster(miniBoss.PrefabMonster, at, miniBoss.hp, miniBoss.mSpeed);
  if (spawned) spawned->transform().SetLocalScale(TemplateScale(miniBoss.PrefabMonster));
}

void SpawnerManager::UpdateWave() {
  const float now = RunClock();
  // A wave in force is kept until its end, even if another window has opened. With windows 0 to 30
  // and 20 to 50, the second takes over only after 30.
  if (curWaveData && now < curWaveData->timeEnd) return;
  curWaveData = nullptr;
  for (const WaveMonsterData& wave : curChapterData->waves) {
    // Both ends count as inside, and the first match in list order wins.
    if (wave.timeStart > now || now > wave.timeEnd) continue;
    curWaveData = &wave;
    if (wave.isWarning) Warn(EventID::WARNING_SUDDEN_ATTACK);
    for (const MonsterContainerData& container : wave.containers)
      SetAttack(container.monsterSetting.idMonster, container.monsterSetting.atk);
    // Makes the first batch due at once in most of a run: entering at clock 60 with an interval of
    // 5, 60 - 0 passes the test in SpawnWave during the same update. At clock 2 it would wait
    // until 5.
    lastTimeSpawn = 0;
    return;
  }
}

void SpawnerManager::SpawnWave() {
  if (!curWaveData || RunClock() - lastTimeSpawn < curWaveData->timeInterval) return;
  lastTimeSpawn = RunClock();
  for (const MonsterContainerData& container : curWaveData->containers)
    StartRoutine(SpawnBatch(&container, curWaveData->minDistance, curWaveData->deltaDistance));
}

// The distances are passed by value because curWaveData may change or become null while the batch
// is waiting between steps.
engine::Routine SpawnerManager::SpawnBatch(const MonsterContainerData* container, float minDistance, float deltaDistance) {
  const MonsterSettingSpawn& setting = container->monsterSetting;
  const engine::Vec3 scale = TemplateScale(setting.PrefabMonster);
  int spawned = 0;
  for (int i = 0; i < container->spawnCount; ++i) {
    // Looked up for every monster, since the hero may move or vanish during a wait; the ring
    // follows the hero, and the batch ends without one.
    engine::Entity* hero = MainCharacter();
    if (!hero) co_return;
    const engine::Vec3 at = RingPosition(hero->transform().position(), RingRadius(minDistance, deltaDistance));
    engine::Entity* monster = SpawnMonster(setting.PrefabMonster, at, setting.hp, setting.mSpeed);
    if (!monster) continue;
    // Set on every spawn, so a monster reused from the pool does not depend on the scale it had
    // before.
    monster->transform().SetLocalScale(scale);
    // Only successful spawns count: a batch of 14 pauses after the 6th and the 12th.
    if (++spawned % SpawnsPerStep == 0) co_await engine::WaitRealMs(SpawnStepMs);
  }
}

engine::Entity* SpawnerManager::SpawnMonster(const engine::TemplateRef& prefab, engine::Vec3 at, int hp, float mSpeed) {
  const engine::Template* monster = prefab.get();
  if (!monster) return nullptr;
  // These shared values must be written before Spawn, and the next spawn overwrites them, so they
  // hold only for the monster being placed now.
  GameDynamicData::hpMonster = hp;
  GameDynamicData::mSpeedMonster = mSpeed;
  engine::Entity* spawned = world().System<engine::PoolManager>().Spawn(StringConst::POOL_OPPONENT_NAME, *monster, at, 0);
  if (spawned) ++monstersSpawned;
  return spawned;
}

int SpawnerManager::GetAttack(int monsterId) {
  if (auto it = dictUnitAttack.find(monsterId); it != dictUnitAttack.end()) return it->second;
  engine::Log::Error("Dict Monster Spawn not available :" + std::to_string(monsterId));
  return 1;
}

// The newest record that names a kind sets the attack of every monster of
// that kind on the field, whichever wave brought them.
void SpawnerManager::SetAttack(int monsterId, int atk) {
  dictUnitAttack[monsterId] = atk;
  engine::Log::Info("idMonster " + std::to_string(monsterId) + ", damage " + std::to_string(atk));
}

// The result refers into the chapter record or this component and is valid only as long as its
// source. A kind listed in both the current wave and the boss list gets the wave's drops.
const std::vector<DropBox>& SpawnerManager::GetDropBox(int idMonster) const {
  if (!curChapterData) return dropBoxDefault;
  if (curWaveData)
    for (const MonsterContainerData& container : curWaveData->containers)
      if (container.monsterSetting.idMonster == idMonster) return container.monsterSetting.dropBox;
  for (const MiniBossContainer& miniBoss : curChapterData->miniBoss)
    if (miniBoss.idMonster == idMonster) return miniBoss.dropBox;
  for (const BossContainer& boss : curChapterData->listBoss)
    if (boss.idBoss == idMonster) return boss.dropBox;
  return dropBoxDefault;
}

void SpawnerManager::Warn(EventID warning) {
  SoundController::Instance()->PlaySound(SOUND_TYPE::ALERT);
  EventDispatcher::Instance().PostEvent(this, warning);
}

// The run clock, the waves and the mini-bosses go on.
void SpawnerManager::OnBossDie(engine::Component*, const EventParam&) { IsCombatBoss = false; }

}  // namespace swarmbreak
