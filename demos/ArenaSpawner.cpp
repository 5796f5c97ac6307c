/*
 * Refills the pool within a single Update, so chasers that went back are replaced at once.
 */
#include "demos/ArenaSpawner.h"

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/pool/PoolManager.h"

namespace swarmbreak {

void ArenaSpawner::Update() {
  auto& pools = world().System<engine::PoolManager>();
  engine::Entity* hero = world().FindWithTag("Player");
  // Without a hero the ring lies around the world origin.
  const engine::Vec2 centre = hero ? hero->transform().position().xy() : engine::Vec2{};
  // The size is read again after each Spawn; a count_ of zero or less spawns nothing.
  while (static_cast<int>(pools.Spawned("Opponent").size()) < count_) {
    const engine::Vec2 offset = engine::Vec2::FromAngle(engine::Random::Range(0.0f, 360.0f)) *
                                engine::Random::Range(4.0f, 9.0f);
    pools.Spawn("Opponent", chaser_, engine::Vec3(centre + offset), 0);
  }
}

}  // namespace swarmbreak
