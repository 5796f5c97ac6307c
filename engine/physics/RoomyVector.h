#pragma once
#include <cstddef>
#include <vector>

namespace engine {

// The per-step lists of physics are refilled every step to the size of the
// crowd, which wavers from step to step. Growing them with a quarter to
// spare means a new high seldom reallocates, so steady play stays off the heap.
template <class T>
void ReserveWithRoom(std::vector<T>& list, size_t size) {
  if (list.capacity() < size) list.reserve(size + size / 4);
}

template <class T>
void ResizeWithRoom(std::vector<T>& list, size_t size) {
  ReserveWithRoom(list, size);
  list.resize(size);
}

template <class T, class V>
void AssignWithRoom(std::vector<T>& list, size_t size, const V& value) {
  ReserveWithRoom(list, size);
  list.assign(size, static_cast<T>(value));
}

}  // namespace engine
