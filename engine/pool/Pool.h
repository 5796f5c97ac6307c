#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Entity.h"
#include "engine/core/Vector.h"

namespace engine {

class PoolMember;
class Prefab;
class World;

// One named pool: instances out in the world in spawn order, and, per
// template, the despawned ones waiting under an inactive holder entity.
class Pool {
 public:
  Pool(World& world, std::string name);
  ~Pool();
  Pool(const Pool&) = delete;
  Pool& operator=(const Pool&) = delete;

  const std::string& name() const { return name_; }
  Entity* Spawn(const Prefab& prefab, Vec3 position, float rotation, Transform* parent);
  // False when the entity is not one of this pool's spawned instances.
  bool Despawn(Entity& entity);
  void DespawnAll();
  bool IsSpawned(const Entity& entity) const;
  // Stops tracking an instance; it lives on as an ordinary entity.
  void Release(Entity& entity);
  // The instances out, oldest spawn first.
  const std::vector<Entity*>& spawned() const { return spawned_; }
  int idleCount() const;

 private:
  friend class PoolMember;
  struct Stock {
    const Prefab* prefab;
    std::vector<Entity*> idle;
    int out = 0;    // spawned instances of this template
    int built = 0;  // instances ever built for it
  };
  static constexpr int kRestockAtLeast = 4;

  Entity& Holder();
  Stock& StockOf(const Prefab& prefab);
  Entity* Instantiate(const Prefab& prefab);
  void Restock(Stock& stock);
  void Forget(PoolMember& member);
  // Takes the instance spawned as `serial` out of the list.
  void TakeOut(uint64_t serial);
  void Notify(Entity& root, bool spawned);
  void CollectComponents(Entity& entity);
  static void RenewTree(Entity& entity);

  World& world_;
  std::string name_;
  EntityRef holder_;
  // The instances out in spawn order, and beside them the serial of each
  // spawn, rising along the list: a crowd despawns from anywhere in a list of
  // thousands, and finding one by its serial reads a few of them.
  std::vector<Entity*> spawned_;
  std::vector<uint64_t> spawnSerials_;
  uint64_t nextSerial_ = 0;
  std::vector<Stock> stocks_;
  // Components being told of a spawn or despawn; notices may nest, so each
  // call works on its own tail of the list.
  std::vector<Component*> noticeList_;
};

}  // namespace engine
