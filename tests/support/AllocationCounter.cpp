/*
 * Replaces the global operator new and delete with versions that add one to a process-wide count
 * and take their blocks from the C library. SDL's allocations go to a second count once its memory
 * functions have been swapped. The counts just grow; a counter object remembers where they stood
 * when it was made or reset and reports the difference, so several counters can overlap without
 * disturbing each other. Allocations from all threads are included.
 */
#include "tests/support/AllocationCounter.h"

#include <SDL2/SDL_stdinc.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
// Relaxed increments are enough: no other data is published through these counts, they just must
// not lose an update.
std::atomic<long> g_allocations{0};
std::atomic<long> g_sdlAllocations{0};

void* Allocate(std::size_t size) noexcept {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  // malloc(0) may return null, which a caller of new would take for failure, so an empty request
  // asks for one byte.
  return std::malloc(size ? size : 1);
}
void* AllocateOrThrow(std::size_t size) {
  if (void* p = Allocate(size)) return p;
  throw std::bad_alloc();
}
void* AllocateAligned(std::size_t size, std::align_val_t align) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  const std::size_t a = static_cast<std::size_t>(align);
  // The size is rounded up to a multiple of the alignment, as aligned_alloc traditionally
  // requires: 20 bytes at alignment 16 become (20 + 15) / 16 * 16 = 32.
  if (void* p = std::aligned_alloc(a, (size + a - 1) / a * a)) return p;
  throw std::bad_alloc();
}
// Calls malloc directly rather than operator new, so an SDL allocation is not counted in both
// totals.
void* SdlMalloc(size_t size) {
  g_sdlAllocations.fetch_add(1, std::memory_order_relaxed);
  return std::malloc(size);
}
void* SdlCalloc(size_t count, size_t size) {
  g_sdlAllocations.fetch_add(1, std::memory_order_relaxed);
  return std::calloc(count, size);
}
void* SdlRealloc(void* p, size_t size) {
  g_sdlAllocations.fetch_add(1, std::memory_order_relaxed);
  return std::realloc(p, size);
}
void SdlFree(void* p) { std::free(p); }
}  // namespace

// These replace the global forms, so free() is the right release for them;
// the compiler cannot see that and warns.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) { return AllocateOrThrow(size); }
void* operator new[](std::size_t size) { return AllocateOrThrow(size); }
// The nothrow forms pass a null result on to the caller where the plain ones throw.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void* operator new(std::size_t size, std::align_val_t align) { return AllocateAligned(size, align); }
void* operator new[](std::size_t size, std::align_val_t align) { return AllocateAligned(size, align); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }

namespace engine::testing {

// The four functions are swapped as a set, since a block from one of them may be resized or
// released by another. The change holds for the whole process.
void AllocationCounter::CountSdlAllocations() { SDL_SetMemoryFunctions(SdlMalloc, SdlCalloc, SdlRealloc, SdlFree); }

AllocationCounter::AllocationCounter() : start_(g_allocations.load()), sdlStart_(g_sdlAllocations.load()) {}
AllocationCounter::~AllocationCounter() = default;
long AllocationCounter::count() const { return g_allocations.load() - start_; }
long AllocationCounter::sdlCount() const { return g_sdlAllocations.load() - sdlStart_; }
void AllocationCounter::Reset() {
  start_ = g_allocations.load();
  sdlStart_ = g_sdlAllocations.load();
}

}  // namespace engine::testing
