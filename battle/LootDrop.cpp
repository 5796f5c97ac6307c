/*
 * Rolls each drop box on its own, so one enemy may leave several pick-ups or none.
 */
#include "battle/LootDrop.h"

#include <algorithm>
#include <string_view>

#include "common/GameStaticData.h"
#include "common/StringConst.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/pool/PoolManager.h"
#include "engine/templates/Template.h"

namespace swarmbreak {
namespace {

bool IsExpTag(std::string_view tag) {
  return std::find(GameStaticData::ITEM_EXP_TYPE.begin(), GameStaticData::ITEM_EXP_TYPE.end(), tag) !=
         GameStaticData::ITEM_EXP_TYPE.end();
}

}  // namespace

void SpawnLoot(engine::World& world, std::span<const DropBox> boxes, std::span<const engine::Vec3> offsets,
               engine::Vec3 at) {
  auto& pools = world.System<engine::PoolManager>();
  for (size_t i = 0; i < boxes.size(); ++i) {
    // A box of 30 percent drops on rolls below 30, and one of 0 percent drops nothing.
    if (engine::Random::Range(0, 100) >= boxes[i].percent) continue;
    const engine::Template* item = boxes[i].prefabItem.get();
    if (!item) continue;
    // The offset follows the box's index, so a box that failed its roll still uses up its turn:
    // with three offsets, box index 4 takes offset 1. The empty check also keeps the modulo from
    // dividing by zero.
    const engine::Vec3 spot = offsets.empty() ? at : at + offsets[i % offsets.size()];
    const std::string_view pool = IsExpTag(item->root().tag) ? StringConst::POOL_EXP_NAME : StringConst::POOL_ITEM_NAME;
    pools.Spawn(pool, *item, spot, item->root().rotation);
  }
}

}  // namespace swarmbreak
