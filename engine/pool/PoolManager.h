#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Entity.h"
#include "engine/core/Vector.h"
#include "engine/core/WorldSystem.h"
#include "engine/pool/Pool.h"

namespace engine {

class Prefab;
class World;

// The world's named object pools ("Bullet", "Opponent", "Exp", ...), created
// on first use. Spawning reuses a despawned instance of the same template when
// there is one; despawning deactivates the instance, tells every component of
// its tree, and renews its identity so that references taken while it was out
// stop resolving.
class PoolManager : public WorldSystem {
 public:
  explicit PoolManager(World& world) : world_(world) {}

  Pool& Get(std::string_view name);
  Pool* Find(std::string_view name) const;

  Entity* Spawn(std::string_view pool, const Prefab& prefab, Vec3 position, float rotation,
                Transform* parent = nullptr);
  void Despawn(Entity& entity);
  // After `delaySeconds` of game time; dropped if the instance is despawned
  // (and perhaps spawned again) or destroyed in the meantime.
  void Despawn(Entity& entity, float delaySeconds);
  void DespawnAll(std::string_view pool);
  bool IsSpawned(const Entity& entity) const;
  bool IsSpawned(std::string_view pool, const Entity& entity) const;
  // The pool's instances out in the world, oldest spawn first.
  const std::vector<Entity*>& Spawned(std::string_view pool);

  void AfterRoutines() override;

 private:
  struct DelayedDespawn {
    EntityRef instance;
    double due;
  };

  World& world_;
  std::vector<std::unique_ptr<Pool>> pools_;
  std::vector<DelayedDespawn> delayed_;
};

}  // namespace engine
