#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <vector>

#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "tests/support/TestWorld.h"

// Every heap allocation of this test program is counted. All the plain and
// nothrow forms are replaced together so that a sanitizer's own versions
// never free what these allocate.
namespace {
long allocations = 0;
void* Allocate(std::size_t size) noexcept {
  ++allocations;
  return std::malloc(size ? size : 1);
}
void* AllocateOrThrow(std::size_t size) {
  if (void* p = Allocate(size)) return p;
  throw std::bad_alloc();
}
}  // namespace

// GCC cannot see that these frees pair with the mallocs above.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) { return AllocateOrThrow(size); }
void* operator new[](std::size_t size) { return AllocateOrThrow(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

namespace engine {
namespace {

class TweenAllocations : public testing::TestWorld {
 protected:
  static constexpr int kGems = 2000;

  void SetUp() override {
    for (int i = 0; i < kGems; ++i) gems.push_back(world.CreateEntity("gem"));
  }
  void StartHops() {
    for (Entity* gem : gems)
      Tweens::Jump(gem->transform(), {1, 0, 0}, 0.5f, 1, 0.4f).SetEase(Ease::OutQuad).SetId(7).OnComplete([this, gem] {
        ++landed;
        gem->transform().SetLocalScale({1, 1, 1});
      });
  }

  std::vector<Entity*> gems;
  int landed = 0;
};

TEST_F(TweenAllocations, ThousandsOfTweensPlayAndAreStartedAgainWithoutAllocating) {
  StartHops();
  world.Frame(0.01);

  ASSERT_GT(allocations, 0);  // the counter is live: setting up allocated
  const long before = allocations;
  Advance(0.5);  // every hop plays to its end and calls back
  EXPECT_EQ(landed, kGems);
  StartHops();   // into the recycled slots
  Advance(0.2);
  Tweens::Kill(7);
  EXPECT_EQ(allocations - before, 0);
}

}  // namespace
}  // namespace engine
