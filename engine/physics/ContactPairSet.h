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
    const uint64_t* old = touching_.data();
    const uint64_t* now = current.data();
    const size_t oldCount = touching_.size(), nowCount = current.size();
    size_t i = 0, j = 0;
    // Without branches on the keys: where a crowd's pairs begin and end
    // among the many that continue is a coin toss the processor cannot
    // guess, and every miss costs as much as several keys.
    while (i < oldCount && j < nowCount) {
      const uint64_t a = old[i], b = now[j];
      const bool ended = a < b, began = b < a;
      const PairChange change = ended ? PairChange::Ended : began ? PairChange::Began : PairChange::Continued;
      onChange(ended ? a : b, change);
      i += !began;
      j += !ended;
    }
    for (; i < oldCount; ++i) onChange(old[i], PairChange::Ended);
    for (; j < nowCount; ++j) onChange(now[j], PairChange::Began);
    touching_.swap(current);
    current.clear();
  }

  size_t size() const { return touching_.size(); }

 private:
  std::vector<uint64_t> touching_;
};

}  // namespace engine
