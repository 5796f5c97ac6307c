#include <cstdlib>
#include <new>

#include "engine/core/Prefab.h"
#include "engine/pool/PoolManager.h"
#include "tests/support/TestWorld.h"

// Counts every allocation of this test program while `g_counting` is set.
namespace {
bool g_counting = false;
long g_allocations = 0;
}  // namespace

// g++ sees through the replacement and flags malloc/free as mismatched with
// new/delete, which is exactly the pairing a replacement is allowed to make.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  if (g_counting) ++g_allocations;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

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
  g_counting = true;
  for (int i = 0; i < 20; ++i) cycle();
  g_counting = false;
  EXPECT_EQ(g_allocations, 0);
  EXPECT_TRUE(pools.Spawned("Bullet").empty());
}

}  // namespace
}  // namespace engine
