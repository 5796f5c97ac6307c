#pragma once
#include <span>

#include "engine/core/Vector.h"
#include "progression/DropBox.h"

namespace engine {
class World;
}

namespace swarmbreak {

// What a fallen enemy leaves: each drop box rolls its chance and spawns its
// pick-up at `at` plus the box's offset (taken in turn from `offsets`), in the
// experience pool for gems and the item pool for the rest.
void SpawnLoot(engine::World& world, std::span<const DropBox> boxes, std::span<const engine::Vec3> offsets,
               engine::Vec3 at);

}  // namespace swarmbreak
