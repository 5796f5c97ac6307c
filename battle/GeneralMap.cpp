/*
 * Start picks the chapter's tile and lays the first grid around the origin; Update then repeats
 * one cycle at each interval: find the tile nearest the hero, return all tiles to the pool, lay
 * the grid again around that spot. The spawned tiles in the environment pool are the only record
 * of where the floor is.
 */
#include "battle/GeneralMap.h"

#include <algorithm>

#include "battle/MainCharacter.h"
#include "common/StringConst.h"
#include "engine/core/Clock.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/pool/PoolManager.h"
#include "engine/templates/Template.h"
#include "progression/GameDynamicData.h"

namespace swarmbreak {

void GeneralMap::Fields(engine::FieldList<GeneralMap>& f) {
  f.Field("prefabsCampaign", &GeneralMap::prefabsCampaign)
      .Field("count", &GeneralMap::count)
      .Field("deltaDistance", &GeneralMap::deltaDistance)
      .Field("timeInterval", &GeneralMap::timeInterval);
}

void GeneralMap::Start() {
  if (GameDynamicData::CurGameMode == GameMode::CAMPAIGN) {
    // Chapters count from 1 and the list from 0, so chapter 1 takes entry 0. Outside the list no
    // tile is set and CreateTile lays nothing.
    const int index = GameDynamicData::SelectChapterLevel - 1;
    if (index >= 0 && index < static_cast<int>(prefabsCampaign.size()))
      curPrefab = prefabsCampaign[static_cast<size_t>(index)];
    else
      engine::Log::Error("GeneralMap: no floor tile for chapter " + std::to_string(index + 1));
  }
  CreateTile(engine::Vec3());
}

void GeneralMap::CreateTile(engine::Vec3 center) {
  const engine::Template* tile = curPrefab.get();
  if (!tile) return;
  auto& pools = world().System<engine::PoolManager>();
  // Never more tiles than there are offsets: a count of 12 with 9 offsets lays 9.
  const int tiles = std::min(count, static_cast<int>(deltaDistance.size()));
  for (int i = 0; i < tiles; ++i)
    pools.Spawn(StringConst::POOL_ENVIRONMENT_NAME, *tile, center + deltaDistance[static_cast<size_t>(i)], 0,
                &transform());
}

void GeneralMap::Update() {
  // The search repeats each frame until a hero exists, and no rebuild happens before that.
  if (!tfMainCharacter) {
    MainCharacter* hero = world().FindObjectOfType<MainCharacter>();
    if (!hero) return;
    tfMainCharacter = &hero->transform();
  }
  if (engine::Time::time() - timeRefresh <= timeInterval) return;
  timeRefresh = engine::Time::time();
  // Must be read before the despawn, since it looks through the tiles still spawned.
  const engine::Vec3 center = NearestTilePosition();
  world().System<engine::PoolManager>().DespawnAll(StringConst::POOL_ENVIRONMENT_NAME);
  CreateTile(center);
}

// The first of equally near tiles wins, in the pool's order.
engine::Vec3 GeneralMap::NearestTilePosition() {
  const engine::Vec3 hero = tfMainCharacter->position();
  // With no tile spawned, the map's own position serves as the centre.
  engine::Vec3 nearest = transform().position();
  // Squared distances are never negative, so -1 marks that no tile has been measured yet.
  float best = -1;
  for (engine::Entity* tile : world().System<engine::PoolManager>().Spawned(StringConst::POOL_ENVIRONMENT_NAME)) {
    const engine::Vec3 at = tile->transform().position();
    const engine::Vec3 d = at - hero;
    const float distance = d.x * d.x + d.y * d.y + d.z * d.z;  // squared: the order is the same
    if (best < 0 || distance < best) {
      best = distance;
      nearest = at;
    }
  }
  return nearest;
}

}  // namespace swarmbreak
