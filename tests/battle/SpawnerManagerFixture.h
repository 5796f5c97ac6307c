/*
 * Sets up a battle for testing the wave spawner on short fixture chapters, with an in-memory store
 * and a hand-driven wall clock. The world is built with a run manager and a tagged hero but no
 * spawner, so a test can adjust things before StartSpawner picks the chapter and creates it.
 * PlayUntil then moves the run clock forward, while the pools show what was spawned and the
 * notices show what was announced.
 */
#pragma once
#include <algorithm>
#include <vector>

#include "battle/InGameManager.h"
#include "battle/SpawnerComponents.h"
#include "battle/SpawnerManager.h"
#include "common/EventDispatcher.h"
#include "common/GameConfigData.h"
#include "common/StringConst.h"
#include "engine/platform/ManualWallClock.h"
#include "engine/pool/PoolManager.h"
#include "engine/storage/MemoryStore.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/TemplateLibrary.h"
#include "progression/GameData.h"
#include "progression/GameDynamicData.h"
#include "tests/support/TestWorld.h"

namespace swarmbreak::testing {

// A monster stand-in: notes the strength the spawner handed it.
class SpawnProbe : public engine::Component {
 public:
  // The strength is passed through statics shared by all monsters, so it is copied at the moment
  // of spawning; a later read could return values set for another one.
  void OnSpawned() override {
    hp = GameDynamicData::hpMonster;
    mSpeed = GameDynamicData::mSpeedMonster;
  }
  int hp = 0;
  float mSpeed = 0;
};

// Counts the spawner's notices while it lives.
class SpawnerNotices {
 public:
  SpawnerNotices() {
    // The handler is not told which event it received, so each registration captures its own id.
    for (EventID id : {EventID::WARNING_SUDDEN_ATTACK, EventID::WARNING_BOSS_ASSAULT, EventID::BOSS_APPEAR,
                       EventID::CAMPAIGN_FINISH})
      EventDispatcher::Instance().RegisterListener(id, this,
                                                   [this, id](engine::Component*, const EventParam&) { posted.push_back(id); });
  }
  // The handlers hold `this`, so they must be gone before the object is. For the same reason a
  // copy would hear nothing, and copying is disabled.
  ~SpawnerNotices() { EventDispatcher::Instance().RemoveListeners(this); }
  SpawnerNotices(const SpawnerNotices&) = delete;
  SpawnerNotices& operator=(const SpawnerNotices&) = delete;

  int Count(EventID id) const { return static_cast<int>(std::count(posted.begin(), posted.end(), id)); }

  std::vector<EventID> posted;
};

// A battle on the short fixture chapters: a run manager for the run clock, a
// hero at (2, 3) and, once started, the wave spawner.
class SpawnerWorld : public engine::testing::TestWorld {
 protected:
  static constexpr const char* Root = SWARMBREAK_CONTENT_DIR "/../tests/battle/fixtures/ShortChapters";
  static constexpr engine::Vec3 HeroAt{2, 3, 0};

  SpawnerWorld() {
    // The singletons outlive a test, so they are reset before this world's sources are set and its
    // components created.
    GameConfigData::Reset();
    GameData::Reset();
    InGameManager::Reset();
    SpawnerManager::Reset();
    RegisterSpawnerComponents();
    // Registered by name so that the fixture templates can carry the probe.
    engine::ComponentRegistry::Instance().Add<SpawnProbe>("SpawnProbe");
    engine::TemplateLibrary::Instance().SetRoot(std::string(Root) + "/Resources");
    GameData::UseSources({&store, &clock, Root});
    GameDynamicData::CurGameMode = GameMode::CAMPAIGN;
    GameDynamicData::SelectChapterLevel = 1;
    GameDynamicData::IsSurviveSuccess = false;

    manager = world.CreateEntity("InGameManager")->AddComponent<InGameManager>();
    hero = world.CreateEntity("Hero");
    hero->SetTag(std::string(StringConst::TAG_PLAYER));
    hero->transform().SetPosition(HeroAt);
  }
  // The template library is shared by the whole process, so the fixture's templates are dropped
  // here and do not reach the next test.
  ~SpawnerWorld() override { engine::TemplateLibrary::Instance().Clear(); }

  SpawnerManager& StartSpawner(int chapter = 1) {
    // The chapter is selected before the spawner exists, so that it is already right when the
    // spawner starts.
    GameDynamicData::SelectChapterLevel = chapter;
    spawner = world.CreateEntity("SpawnerManager")->AddComponent<SpawnerManager>();
    spawner->prefabBirdCage = engine::TemplateRef("Fixture/Cage");
    return *spawner;
  }
  // Plays frames until the run clock has passed `seconds`.
  void PlayUntil(float seconds) {
    while (manager->TotalTimePlay <= seconds) Frames(1);
  }

  engine::PoolManager& pools() { return world.System<engine::PoolManager>(); }
  // This is the pool's own list and not a copy, so its contents can change as frames are played.
  const std::vector<engine::Entity*>& Monsters() { return pools().Spawned(StringConst::POOL_OPPONENT_NAME); }
  int CountNamed(std::string_view pool, std::string_view name) {
    const auto& spawned = pools().Spawned(pool);
    return static_cast<int>(std::count_if(spawned.begin(), spawned.end(), [&](engine::Entity* e) { return e->name() == name; }));
  }

  engine::MemoryStore store;
  // A fixed starting time keeps the results independent of the day on which the tests run.
  engine::ManualWallClock clock{1'750'000'000'000};
  InGameManager* manager = nullptr;
  SpawnerManager* spawner = nullptr;
  engine::Entity* hero = nullptr;
  // Members are built before the constructor body, so this listens before the manager and the
  // spawner exist.
  SpawnerNotices notices;
};

}  // namespace swarmbreak::testing
