#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "tests/support/TestWorld.h"

// Counts every heap allocation of this test program while armed.
namespace {
std::atomic<bool> g_counting{false};
std::atomic<long> g_allocations{0};
}  // namespace

// These replace the global forms, so free() is the right release for them;
// the compiler cannot see that and warns.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  if (g_counting.load(std::memory_order_relaxed)) g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  if (g_counting.load(std::memory_order_relaxed)) g_allocations.fetch_add(1, std::memory_order_relaxed);
  return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void* operator new(std::size_t size, std::align_val_t align) {
  if (g_counting.load(std::memory_order_relaxed)) g_allocations.fetch_add(1, std::memory_order_relaxed);
  const std::size_t a = static_cast<std::size_t>(align);
  if (void* p = std::aligned_alloc(a, (size + a - 1) / a * a)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size, std::align_val_t align) { return operator new(size, align); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace engine {
namespace {

class PhysicsSteadyStep : public testing::TestWorld {};

class HitCounter : public Component {
 public:
  void OnTriggerEnter(Collider&) override { ++hits; }
  void OnTriggerStay(Collider&) override { ++hits; }
  long hits = 0;
};

TEST_F(PhysicsSteadyStep, ACrowdWithShotsFlyingThroughAllocatesNothing) {
  PhysicsWorld& physics = world.System<PhysicsWorld>();
  std::vector<Entity*> monsters, shots;
  for (int i = 0; i < 300; ++i) {
    Entity* m = world.CreateEntity("monster");
    m->transform().SetPosition2D(Vec2::FromAngle(Random::Value() * 360) * (6 * Random::Value()));
    m->AddComponent<Rigidbody2D>();
    m->AddComponent<CircleCollider2D>()->radius = 0.25f;
    auto* trigger = m->AddComponent<CircleCollider2D>();
    trigger->radius = 0.3f;
    trigger->isTrigger = true;
    monsters.push_back(m);
  }
  for (int i = 0; i < 50; ++i) {
    Entity* s = world.CreateEntity("shot");
    s->AddComponent<CircleCollider2D>()->isTrigger = true;
    s->AddComponent<HitCounter>();
    shots.push_back(s);
  }
  auto play = [&](int step) {
    for (Entity* m : monsters) {
      Vec2 p = m->transform().position().xy();
      m->transform().SetPosition2D(p - p.Normalized() * 0.03f);
    }
    for (size_t i = 0; i < shots.size(); ++i) {
      float x = -8 + std::fmod(step * 0.2f + i, 16.0f);
      shots[i]->transform().SetPosition2D({x, -4 + 0.16f * i});
    }
    physics.Step(0.02f);
  };
  // Let the pile form and the vectors grow to its size.
  for (int step = 0; step < 300; ++step) play(step);
  std::vector<Collider*> found;
  found.reserve(1000);

  g_allocations = 0;
  g_counting = true;
  for (int step = 300; step < 400; ++step) {
    play(step);
    physics.OverlapCircle({0, 0}, 2, ~0u, found);
  }
  g_counting = false;
  EXPECT_GT(physics.touchingPairCount(), 300u);
  EXPECT_EQ(g_allocations.load(), 0);
}

}  // namespace
}  // namespace engine
