#pragma once
#include <cstdint>
#include <vector>

namespace engine {

// Sorts `keys` ascending, 11 bits per pass and only as many passes as the
// largest key needs; `scratch` is working room kept by the caller so that
// sorting allocates nothing once it has grown.
void RadixSort(std::vector<uint64_t>& keys, std::vector<uint64_t>& scratch);

}  // namespace engine
