/*
 * Watches the run clock and, once more than TimeInterval has passed since the last drop, spawns
 * Count boxes from the item pool on a ring around the hero. The hero is looked up by tag and held
 * as a reference that is resolved again before use.
 */
#include "battle/GiftBoxSpawner.h"

#include "battle/InGameManager.h"
#include "battle/SpawnerManager.h"
#include "common/StringConst.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/pool/PoolManager.h"
#include "engine/templates/Template.h"

namespace swarmbreak {

void GiftBoxSpawner::Fields(engine::FieldList<GiftBoxSpawner>& f) {
  f.Field("prefabBox", &GiftBoxSpawner::prefabBox)
      .Field("MinDistance", &GiftBoxSpawner::MinDistance)
      .Field("MaxDistance", &GiftBoxSpawner::MaxDistance)
      .Field("Count", &GiftBoxSpawner::Count)
      .Field("TimeInterval", &GiftBoxSpawner::TimeInterval)
      .Field("TimeRefresh", &GiftBoxSpawner::TimeRefresh);
}

void GiftBoxSpawner::Update() {
  // The frame that finds the hero only stores it; the clock is checked from the next frame on.
  if (!world().Resolve(player)) {
    if (engine::Entity* hero = world().FindWithTag(StringConst::TAG_PLAYER)) player = hero->ref();
    return;
  }
  const float now = InGameManager::Instance()->TotalTimePlay;
  if (now - TimeRefresh <= TimeInterval) return;
  // Counted from the actual drop, so a late drop moves the following ones and missed drops are not
  // made up.
  TimeRefresh = now;
  SpawnBoxes();
}

void GiftBoxSpawner::SpawnBoxes() {
  const engine::Template* box = prefabBox.get();
  engine::Entity* hero = world().Resolve(player);
  if (!box || !hero) return;
  auto& pools = world().System<engine::PoolManager>();
  for (int i = 0; i < Count; ++i) {
    // MaxDistance is added to the inner radius, not used as a limit: with 20 and 5, a random value
    // of 0.5 gives 22.5.
    const float radius = MinDistance + MaxDistance * engine::Random::Value();
    pools.Spawn(StringConst::POOL_ITEM_NAME, *box, SpawnerManager::RingPosition(hero->transform().position(), radius), 0);
  }
}

}  // namespace swarmbreak
