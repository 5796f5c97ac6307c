#include "engine/core/FrameAllocator.h"

#include <new>
#include <vector>

namespace engine {
namespace {
constexpr std::size_t kGranule = 64;
constexpr std::size_t kClasses = 32;  // blocks up to 2 KiB are recycled
// A size class that runs dry takes a whole slab of blocks at once, so the
// number of routines alive creeping up to a new high in a long battle seldom
// reaches the heap.
constexpr std::size_t kSlabBytes = 64 * 1024;

struct FreeBlock {
  FreeBlock* next;
};
FreeBlock* g_free[kClasses] = {};

std::size_t ClassOf(std::size_t size) { return (size + kGranule - 1) / kGranule - 1; }

// Slabs are kept for the whole program, like the blocks on the free lists.
std::vector<void*>& Slabs() {
  static auto* slabs = new std::vector<void*>;
  return *slabs;
}

void Refill(std::size_t c) {
  const std::size_t block = (c + 1) * kGranule;
  const std::size_t count = kSlabBytes / block;
  auto* slab = static_cast<char*>(::operator new(count * block));
  Slabs().push_back(slab);
  for (std::size_t i = count; i-- > 0;) {
    auto* b = reinterpret_cast<FreeBlock*>(slab + i * block);
    b->next = g_free[c];
    g_free[c] = b;
  }
}
}  // namespace

void* FrameAllocator::Allocate(std::size_t size) {
  std::size_t c = ClassOf(size);
  if (c >= kClasses) return ::operator new(size);
  if (!g_free[c]) Refill(c);
  FreeBlock* block = g_free[c];
  g_free[c] = block->next;
  return block;
}

void FrameAllocator::Free(void* p, std::size_t size) noexcept {
  if (!p) return;
  std::size_t c = ClassOf(size);
  if (c >= kClasses) {
    ::operator delete(p);
    return;
  }
  auto* block = static_cast<FreeBlock*>(p);
  block->next = g_free[c];
  g_free[c] = block;
}

}  // namespace engine
