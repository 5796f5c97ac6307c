#pragma once
#include <cstdint>
#include <vector>

namespace engine {

// Sorts `keys` ascending in as few passes of at most 11 bits as the widest
// key needs; `scratch` is working room kept by the caller so that sorting
// allocates nothing once it has grown.
void RadixSort(std::vector<uint64_t>& keys, std::vector<uint64_t>& scratch);

}  // namespace engine
