#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/physics/RoomyVector.h"

namespace engine {

// The pairs of one kind the push-apart works through, handed to its passes
// in waves. The pairs are pushed in `runs` interleaved runs of the order they
// were found in (one run: that order itself). A pair need only wait for the
// pairs before it in that order that move one of its bodies, so each pair
// goes in the wave after the last one that moved either of its bodies. No
// two pairs of a wave share a body, and the processor works on many at once;
// every body still meets its pairs in the same order with the same
// positions, so the outcome is the same to the last bit.
//
// Each wave is filled up to a whole number of fours with a blank pair that
// moves nothing, so a pass takes the waves four pairs at a time from first
// to last with no set of four reaching into the next wave.
//
// `Pair` names its bodies by their place in the passes: `placeA`, `placeB`.
template <class Pair>
class PushWaves {
 public:
  static constexpr size_t kLanes = 4;

  // Schedules `found` over bodies at places below `places`; `blank` fills
  // the waves' ends. `waveOfPlace` and `waveOfPair` are scratch shared
  // between the kinds of pair.
  void Schedule(const std::vector<Pair>& found, size_t runs, size_t places, const Pair& blank,
                std::vector<uint32_t>& waveOfPlace, std::vector<uint32_t>& waveOfPair) {
    const size_t count = found.size(), perRun = (count + runs - 1) / runs;
    AssignWithRoom(waveOfPlace, places, 0);
    ResizeWithRoom(waveOfPair, count);
    uint32_t waves = 0;
    for (size_t row = 0; row < perRun; ++row)
      for (size_t run = 0; run < runs; ++run)
        if (const size_t k = run * perRun + row; k < count) {
          const Pair& pair = found[k];
          const uint32_t wave = std::max(waveOfPlace[pair.placeA], waveOfPlace[pair.placeB]);
          waveOfPlace[pair.placeA] = waveOfPlace[pair.placeB] = wave + 1;
          waveOfPair[k] = wave;
          waves = std::max(waves, wave + 1);
        }
    // Each wave's size, then where each starts, its end filled up to a four.
    // Resized before filled, not cleared: a vector grown from empty gets
    // just the room asked for, and the number of waves creeps up now and then.
    ResizeWithRoom(start_, waves + 1);
    std::fill(start_.begin(), start_.end(), 0u);
    for (size_t k = 0; k < count; ++k) ++start_[waveOfPair[k] + 1];
    for (uint32_t w = 0; w < waves; ++w) start_[w + 1] = start_[w] + ((start_[w + 1] + kLanes - 1) & ~(kLanes - 1));
    const size_t filled = start_[waves];
    ResizeWithRoom(pairs_, filled);
    std::fill(pairs_.begin(), pairs_.end(), blank);
    ResizeWithRoom(at_, count);
    // Each wave's start moves on past its pairs as they are laid down.
    for (size_t k = 0; k < count; ++k) {
      const uint32_t at = start_[waveOfPair[k]]++;
      pairs_[at] = found[k];
      at_[k] = at;
    }
    ResizeWithRoom(touched_, filled);
    std::fill(touched_.begin(), touched_.end(), 0);
  }

  // The pairs in wave order, the waves filled up to fours: size() of them.
  const Pair* pairs() const { return pairs_.data(); }
  size_t size() const { return pairs_.size(); }
  // Per pair in wave order: not 0 when it touched in some pass.
  int32_t* touched() { return touched_.data(); }
  // Whether the k-th pair found touched in some pass.
  bool Touched(size_t k) const { return touched_[at_[k]] != 0; }
  // Where the k-th pair found sits in wave order.
  uint32_t At(size_t k) const { return at_[k]; }

 private:
  std::vector<Pair> pairs_;
  std::vector<uint32_t> at_;
  std::vector<uint32_t> start_;
  std::vector<int32_t> touched_;
};

}  // namespace engine
