#include "engine/core/FrameAllocator.h"

#include <new>

namespace engine {
namespace {
constexpr std::size_t kGranule = 64;
constexpr std::size_t kClasses = 32;  // blocks up to 2 KiB are recycled

struct FreeBlock {
  FreeBlock* next;
};
FreeBlock* g_free[kClasses] = {};

std::size_t ClassOf(std::size_t size) { return (size + kGranule - 1) / kGranule - 1; }
}  // namespace

void* FrameAllocator::Allocate(std::size_t size) {
  std::size_t c = ClassOf(size);
  if (c >= kClasses) return ::operator new(size);
  if (FreeBlock* block = g_free[c]) {
    g_free[c] = block->next;
    return block;
  }
  return ::operator new((c + 1) * kGranule);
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
