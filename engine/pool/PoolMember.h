#pragma once
#include <cstdint>

#include "engine/core/Component.h"

namespace engine {

class Pool;
class Prefab;

// Marks the root of a pooled instance: which pool and template it belongs to
// and whether it is out in the world. Its destruction tells the pool, so an
// instance destroyed by a scene load or by game code is simply forgotten.
class PoolMember : public Component {
 public:
  PoolMember(Pool& pool, const Prefab& prefab) : pool_(&pool), prefab_(&prefab) {}
  ~PoolMember() override;

  Pool* pool() const { return pool_; }
  const Prefab& prefab() const { return *prefab_; }
  bool isSpawned() const { return spawned_; }

 private:
  friend class Pool;
  Pool* pool_;
  const Prefab* prefab_;
  bool spawned_ = false;
  uint64_t spawnSerial_ = 0;  // which of the pool's spawns this one is, while out
};

}  // namespace engine
