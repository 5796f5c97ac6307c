/*
 * Folds the bits of each entity's x, y and z into one running 64-bit hash, so the order of the
 * entities matters.
 */
#include "engine/driver/PositionChecksum.h"

#include <bit>

#include "engine/core/Entity.h"

namespace engine {

uint64_t PositionChecksum(std::span<Entity* const> entities, uint64_t seed) {
  uint64_t hash = seed;
  auto mix = [&hash](float value) {
    // Bits are compared rather than values, so 0 and -0 give different hashes.
    hash ^= std::bit_cast<uint32_t>(value);
    hash *= 1099511628211ull;
  };
  for (const Entity* e : entities) {
    const Vec3 p = e->transform().position();
    mix(p.x);
    mix(p.y);
    mix(p.z);
  }
  return hash;
}

}  // namespace engine
