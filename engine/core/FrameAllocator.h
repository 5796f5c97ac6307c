#pragma once
#include <cstddef>

namespace engine {

// Recycles small blocks by size class. Routine frames and other short-lived
// objects of steady play come from here so a running battle does not touch
// the heap once it has warmed up. Single-threaded, like the rest of the game.
class FrameAllocator {
 public:
  static void* Allocate(std::size_t size);
  static void Free(void* p, std::size_t size) noexcept;
};

}  // namespace engine
