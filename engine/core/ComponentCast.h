#pragma once
#include <cstdint>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

// A dense number for each type of component, given on first use.
int NewComponentTypeId();
template <class T>
int ComponentTypeId() {
  static const int id = NewComponentTypeId();
  return id;
}

// What dynamic_cast<T*> gives for a component, learnt once for each type of
// component it meets and then looked up: finding parts by type is asked
// thousands of times a frame in a crowd, and a dynamic_cast that misses
// walks the whole type hierarchy. The cast moves a pointer by the same
// amount for every object of the same type, so the amount is what is kept.
template <class T>
T* ComponentCast(Component* c) {
  if constexpr (std::is_same_v<T, Component>) {
    return c;
  } else {
    const int type = c->typeId();
    if (type < 0) return dynamic_cast<T*>(c);
    constexpr int32_t kUnknown = INT32_MIN, kNotA = INT32_MAX;
    // Per thread, so a worker thread that asks never races the main one.
    thread_local std::vector<int32_t> shifts;
    if (static_cast<size_t>(type) >= shifts.size()) shifts.resize(type + 1, kUnknown);
    int32_t& shift = shifts[type];
    if (shift == kUnknown) {
      T* cast = dynamic_cast<T*>(c);
      shift = cast ? static_cast<int32_t>(reinterpret_cast<char*>(cast) - reinterpret_cast<char*>(c)) : kNotA;
    }
    return shift == kNotA ? nullptr : reinterpret_cast<T*>(reinterpret_cast<char*>(c) + shift);
  }
}

}  // namespace engine
