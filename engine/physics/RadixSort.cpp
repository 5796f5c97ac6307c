#include "engine/physics/RadixSort.h"

#include <array>

namespace engine {

void RadixSort(std::vector<uint64_t>& keys, std::vector<uint64_t>& scratch) {
  constexpr int kBits = 11;
  constexpr uint64_t kMask = (1u << kBits) - 1;
  uint64_t largest = 0;
  for (uint64_t k : keys) largest |= k;
  scratch.resize(keys.size());
  std::array<uint32_t, 1u << kBits> counts;
  for (int shift = 0; shift < 64 && (largest >> shift) != 0; shift += kBits) {
    counts.fill(0);
    for (uint64_t k : keys) ++counts[(k >> shift) & kMask];
    uint32_t total = 0;
    for (uint32_t& c : counts) {
      const uint32_t n = c;
      c = total;
      total += n;
    }
    for (uint64_t k : keys) scratch[counts[(k >> shift) & kMask]++] = k;
    keys.swap(scratch);
  }
}

}  // namespace engine
