/*
 * Keeps pools by name in a list searched linearly: Get creates a missing pool, while Find and the
 * calls built on it leave the list alone. Despawning runs from the entity to its PoolMember and on
 * to the pool recorded there, so the caller need not name one. Delayed despawns queue up with a
 * due time on the world clock, and AfterRoutines carries them out.
 */
#include "engine/pool/PoolManager.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/pool/PoolMember.h"

namespace engine {
namespace {

void WarnNotSpawned(const Entity& entity) {
  Log::Warning("Despawn ignored, not a spawned instance: " + entity.name());
}

}  // namespace

Pool& PoolManager::Get(std::string_view name) {
  if (Pool* pool = Find(name)) return *pool;
  return *pools_.emplace_back(std::make_unique<Pool>(world_, std::string(name)));
}

Pool* PoolManager::Find(std::string_view name) const {
  for (const auto& pool : pools_)
    if (pool->name() == name) return pool.get();
  return nullptr;
}

Entity* PoolManager::Spawn(std::string_view pool, const Prefab& prefab, Vec3 position, float rotation,
                           Transform* parent) {
  return Get(pool).Spawn(prefab, position, rotation, parent);
}

void PoolManager::Despawn(Entity& entity) {
  auto* member = entity.GetComponent<PoolMember>();
  if (!member || !member->pool() || !member->pool()->Despawn(entity)) WarnNotSpawned(entity);
}

void PoolManager::Despawn(Entity& entity, float delaySeconds) {
  if (!IsSpawned(entity)) {
    WarnNotSpawned(entity);
    return;
  }
  if (delaySeconds <= 0) {
    Despawn(entity);
    return;
  }
  // A reference and not a pointer is kept, so that an instance despawned or destroyed before the
  // due time no longer resolves and the entry lapses.
  delayed_.push_back({entity.ref(), world_.clock().time + delaySeconds});
}

void PoolManager::DespawnAll(std::string_view pool) {
  if (Pool* p = Find(pool)) p->DespawnAll();
}

bool PoolManager::IsSpawned(const Entity& entity) const {
  auto* member = entity.GetComponent<PoolMember>();
  return member && member->pool() && member->isSpawned();
}

bool PoolManager::IsSpawned(std::string_view pool, const Entity& entity) const {
  Pool* p = Find(pool);
  return p && p->IsSpawned(entity);
}

// Uses Get, so an unknown name creates an empty pool whose list can be returned by reference.
const std::vector<Entity*>& PoolManager::Spawned(std::string_view pool) { return Get(pool).spawned(); }

void PoolManager::AfterRoutines() {
  const double now = world_.clock().time;
  // Despawn notices may schedule further delayed despawns; those join the
  // end of the list and wait for a later frame.
  const size_t count = delayed_.size();
  bool fired = false;
  for (size_t i = 0; i < count; ++i) {
    // The slack lets an entry whose due time is a rounding error past now fire in this frame.
    if (delayed_[i].due > now + 1e-9) continue;
    fired = true;
    Entity* e = world_.Resolve(delayed_[i].instance);
    // Blanked before the despawn, whose notices may grow the list and move its entries; the blank
    // also marks the entry for removal below.
    delayed_[i].instance = {};
    if (e && IsSpawned(*e)) Despawn(*e);
  }
  if (fired) std::erase_if(delayed_, [](const DelayedDespawn& d) { return d.instance == EntityRef{}; });
}

}  // namespace engine
