#pragma once

namespace engine::testing {

// Counts the heap allocations a stretch of code makes. A program that links
// the allocation counter has every global operator new replaced (all forms
// together, so a sanitizer's own versions never free what these allocate).
class AllocationCounter {
 public:
  AllocationCounter();
  ~AllocationCounter();
  AllocationCounter(const AllocationCounter&) = delete;
  AllocationCounter& operator=(const AllocationCounter&) = delete;

  // Allocations since construction (or the last Reset).
  long count() const;
  void Reset();

 private:
  long start_;
};

}  // namespace engine::testing
