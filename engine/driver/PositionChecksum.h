#pragma once
#include <cstdint>
#include <span>

namespace engine {

class Entity;

// A hash of where the given entities stand (exact bits of their world
// positions, in order): two runs that agree frame by frame agree on it.
uint64_t PositionChecksum(std::span<Entity* const> entities, uint64_t seed = 1469598103934665603ull);

}  // namespace engine
