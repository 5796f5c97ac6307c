#include "engine/physics/RadixSort.h"

#include <algorithm>
#include <array>
#include <bit>

#include "engine/physics/RoomyVector.h"

namespace engine {

template <class Key>
void RadixSort(std::vector<Key>& keys, std::vector<Key>& scratch) {
  constexpr int kMaxBits = 11;
  uint64_t used = 0;
  for (Key k : keys) used |= k;
  // As few passes as the widest key needs, the bits shared evenly between them.
  const int bits = std::bit_width(used);
  const int passes = (bits + kMaxBits - 1) / kMaxBits;
  if (passes == 0) return;
  const int digit = (bits + passes - 1) / passes;
  const uint64_t mask = (uint64_t(1) << digit) - 1;
  // Both vectors take turns holding the keys, so both keep the same room.
  if (scratch.capacity() < keys.capacity()) scratch.reserve(keys.capacity());
  ResizeWithRoom(scratch, keys.size());
  std::array<uint32_t, 1u << kMaxBits> counts;
  for (int shift = 0; shift < bits; shift += digit) {
    std::fill_n(counts.begin(), mask + 1, 0u);
    for (Key k : keys) ++counts[(k >> shift) & mask];
    uint32_t total = 0;
    for (uint64_t d = 0; d <= mask; ++d) {
      const uint32_t n = counts[d];
      counts[d] = total;
      total += n;
    }
    for (Key k : keys) scratch[counts[(k >> shift) & mask]++] = k;
    keys.swap(scratch);
  }
}

template void RadixSort(std::vector<uint32_t>& keys, std::vector<uint32_t>& scratch);
template void RadixSort(std::vector<uint64_t>& keys, std::vector<uint64_t>& scratch);

}  // namespace engine
