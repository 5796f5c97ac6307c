#pragma once

namespace engine {
class Entity;
class Prefab;
}  // namespace engine

namespace swarmbreak {

// Builds a bar from `prefab` as a child of `unit`, placed once at the unit's
// position + (1, 1, 1) × marginY + (1, 0, 0) × marginX. Null when it cannot be built.
engine::Entity* PlaceBar(const engine::Prefab& prefab, engine::Entity& unit, float marginX, float marginY);

}  // namespace swarmbreak
