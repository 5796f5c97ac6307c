#include <vector>

#include "engine/core/Prefab.h"
#include "engine/pool/PoolManager.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/TestWorld.h"

namespace engine {
namespace {

class Spark : public Component {
 public:
  void OnSpawned() override { ++spawns; }
  int spawns = 0;
};

class SparkPrefab : public Prefab {
 public:
  const std::string& name() const override { return name_; }
  Entity* Instantiate(World& world, Entity* parent) const override {
    Entity* e = world.CreateEntity("Spark", parent);
    e->AddComponent<Spark>();
    world.CreateEntity("Glow", e)->AddComponent<Spark>();
    return e;
  }

 private:
  std::string name_ = "Spark";
};

class PoolAllocations : public testing::TestWorld {};

// A battle spawns and despawns shots every frame; once the pool holds enough
// instances that churn must not touch the heap.
TEST_F(PoolAllocations, WarmedSpawnDespawnCyclesDoNotAllocate) {
  auto& pools = world.System<PoolManager>();
  SparkPrefab spark;
  auto cycle = [&] {
    Entity* shots[40];
    for (int i = 0; i < 40; ++i) shots[i] = pools.Spawn("Bullet", spark, {float(i), 0, 0}, 0);
    for (int i = 0; i < 40; i += 2) pools.Despawn(*shots[i]);
    for (int i = 1; i < 40; i += 2) pools.Despawn(*shots[i], 0.05f);
    Frames(5);
  };
  cycle();
  cycle();
  testing::AllocationCounter allocations;
  for (int i = 0; i < 20; ++i) cycle();
  EXPECT_EQ(allocations.count(), 0);
  EXPECT_TRUE(pools.Spawned("Bullet").empty());
}

// A crowd at a new high that then dies at once fills the idle lists to the
// brim: they have the room for it already.
TEST_F(PoolAllocations, EveryInstanceComingBackAtOnceDoesNotAllocate) {
  auto& pools = world.System<PoolManager>();
  SparkPrefab spark;
  std::vector<Entity*> out;
  for (int i = 0; i < 57; ++i) out.push_back(pools.Spawn("Opponent", spark, {}, 0));
  testing::AllocationCounter allocations;
  for (Entity* e : out) pools.Despawn(*e);
  EXPECT_EQ(allocations.count(), 0);
}

}  // namespace
}  // namespace engine
