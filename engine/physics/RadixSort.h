#pragma once
#include <cstdint>
#include <vector>

namespace engine {

// Sorts `keys` ascending in as few passes of at most 11 bits as the widest
// key needs; `scratch` is working room kept by the caller so that sorting
// allocates nothing once it has grown.
// For uint32_t and uint64_t keys.
template <class Key>
void RadixSort(std::vector<Key>& keys, std::vector<Key>& scratch);

}  // namespace engine
