#include "progression/GameData.h"

#include "common/GameConfigData.h"
#include "engine/core/Log.h"
#include "engine/platform/SystemWallClock.h"
#include "engine/storage/MemoryStore.h"

namespace swarmbreak {
namespace {
GameData::Sources& ConfiguredSources() {
  static GameData::Sources sources;
  return sources;
}

engine::Routine DestroyNextFrame(engine::World& world, engine::EntityRef entity) {
  co_await engine::NextFrame();
  world.Destroy(world.Resolve(entity));
}
}  // namespace

GameData::GameData() = default;
GameData::~GameData() = default;

void GameData::UseSources(Sources sources) { ConfiguredSources() = std::move(sources); }

void GameData::Awake() {
  if (Instance() != this) return RemoveDuplicate();

  const Sources& sources = ConfiguredSources();
  store = sources.store;
  if (!store) {
    engine::Log::Warning("GameData: no profile store given; the profile lives in memory only");
    ownStore_ = std::make_unique<engine::MemoryStore>();
    store = ownStore_.get();
  }
  clock = sources.clock;
  if (!clock) {
    ownClock_ = std::make_unique<engine::SystemWallClock>();
    clock = ownClock_.get();
  }
  // The profile reads the catalogue (random equipment), so the catalogue comes first.
  staticData = std::make_unique<StaticData>(sources.contentRoot);
  playerData = std::make_unique<PlayerData>(*store, *clock, *GameConfigData::Instance(), &staticData->items, this);
  playerData->tempData = std::make_unique<PlayerTempData>(staticData->skillsData, *GameConfigData::Instance());
  entity().SetSurvivesSceneLoad(true);
}

// Removing the entity from inside its own creation would pull it out from
// under the caller: it is switched off now and destroyed on the next frame.
void GameData::RemoveDuplicate() {
  entity().SetActive(false);
  world().StartRoutine(DestroyNextFrame(world(), entity().ref()));
}

}  // namespace swarmbreak
