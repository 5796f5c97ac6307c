#pragma once

namespace engine::testing {

// Counts the heap allocations a stretch of code makes. A program that links
// the allocation counter has every global operator new replaced (all forms
// together, so a sanitizer's own versions never free what these allocate).
// SDL allocates through its own functions; once CountSdlAllocations() has
// run, those are counted too, apart.
class AllocationCounter {
 public:
  // Routes SDL's malloc, calloc and realloc through counting versions. They
  // hand out and free the C library's blocks as SDL's own do, so it is safe
  // to call after SDL has allocated.
  static void CountSdlAllocations();

  AllocationCounter();
  ~AllocationCounter();
  AllocationCounter(const AllocationCounter&) = delete;
  AllocationCounter& operator=(const AllocationCounter&) = delete;

  // Allocations through operator new since construction (or the last Reset).
  long count() const;
  // Allocations SDL made in the same stretch (a realloc counts: it may move
  // the block).
  long sdlCount() const;
  void Reset();

 private:
  long start_;
  long sdlStart_;
};

}  // namespace engine::testing
