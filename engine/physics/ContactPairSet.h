#pragma once
#include <cstdint>
#include <vector>

namespace engine {

enum class PairChange : uint8_t { Began, Continued, Ended };

// The pairs of colliders touching in the last step, as sorted 64-bit keys.
// Each step's sorted keys are merged against the previous ones, which says
// for every pair whether it began, continued or ended, without hashing and
// without allocating once the vectors have grown to the crowd's size.
class ContactPairSet {
 public:
  static uint64_t Key(uint32_t lowSlot, uint32_t highSlot, bool solid) {
    return (static_cast<uint64_t>(lowSlot) << 33) | (static_cast<uint64_t>(highSlot) << 1) | (solid ? 1u : 0u);
  }
  static uint32_t LowSlot(uint64_t key) { return static_cast<uint32_t>(key >> 33); }
  static uint32_t HighSlot(uint64_t key) { return static_cast<uint32_t>(key >> 1) & 0xffffffffu; }
  static bool Solid(uint64_t key) { return key & 1u; }

  // `current` must be sorted; it becomes the set and `current` is left with
  // the old keys for reuse. onChange(key, change) runs in key order.
  template <class OnChange>
  void Advance(std::vector<uint64_t>& current, OnChange&& onChange) {
    size_t i = 0, j = 0;
    while (i < touching_.size() || j < current.size()) {
      if (j == current.size() || (i < touching_.size() && touching_[i] < current[j])) {
        onChange(touching_[i++], PairChange::Ended);
      } else if (i == touching_.size() || current[j] < touching_[i]) {
        onChange(current[j++], PairChange::Began);
      } else {
        onChange(current[j++], PairChange::Continued);
        ++i;
      }
    }
    touching_.swap(current);
    current.clear();
  }

  size_t size() const { return touching_.size(); }

 private:
  std::vector<uint64_t> touching_;
};

}  // namespace engine
