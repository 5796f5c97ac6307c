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
// `Pair` names its bodies by their place in the passes: `placeA`, `placeB`.
template <class Pair>
class PushWaves {
 public:
  // Schedules `found` over bodies at places below `places`. `waveOfPlace`
  // and `waveOfPair` are scratch shared between the kinds of pair.
  void Schedule(const std::vector<Pair>& found, size_t runs, size_t places, std::vector<uint32_t>& waveOfPlace,
                std::vector<uint32_t>& waveOfPair) {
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
    // Resized before filled, not cleared: a vector grown from empty gets
    // just the room asked for, and the number of waves creeps up now and then.
    ResizeWithRoom(waveEnd_, waves + 1);
    std::fill(waveEnd_.begin(), waveEnd_.end(), 0u);
    for (size_t k = 0; k < count; ++k) ++waveEnd_[waveOfPair[k] + 1];
    for (uint32_t w = 0; w < waves; ++w) waveEnd_[w + 1] += waveEnd_[w];
    ResizeWithRoom(pairs_, count);
    ResizeWithRoom(at_, count);
    // Each wave's start moves on to its end as its pairs are laid down.
    for (size_t k = 0; k < count; ++k) {
      const uint32_t at = waveEnd_[waveOfPair[k]]++;
      pairs_[at] = found[k];
      at_[k] = at;
    }
    waveEnd_.pop_back();
    ResizeWithRoom(touched_, count);
    std::fill(touched_.begin(), touched_.end(), uint8_t{0});
  }

  // The pairs in wave order; wave w ends where waveEnds()[w] says.
  const Pair* pairs() const { return pairs_.data(); }
  const std::vector<uint32_t>& waveEnds() const { return waveEnd_; }
  // Per pair in wave order: whether it touched in some pass.
  uint8_t* touched() { return touched_.data(); }
  // Whether the k-th pair found touched in some pass.
  bool Touched(size_t k) const { return touched_[at_[k]]; }
  // Where the k-th pair found sits in wave order.
  uint32_t At(size_t k) const { return at_[k]; }

 private:
  std::vector<Pair> pairs_;
  std::vector<uint32_t> at_;
  std::vector<uint32_t> waveEnd_;
  std::vector<uint8_t> touched_;
};

}  // namespace engine
