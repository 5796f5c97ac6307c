#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

// Float samples that layers are summed into before the clip is turned into
// 16-bit PCM. A looping buffer folds anything written past its end back to its
// start, so a note ringing over the loop point is heard at the top of the loop.
class MixBuffer {
 public:
  MixBuffer(size_t size, bool loops) : samples_(size, 0.0f), loops_(loops) {}

  void Add(size_t index, float value) {
    if (index >= samples_.size()) {
      if (!loops_ || samples_.empty()) return;
      index %= samples_.size();
    }
    samples_[index] += value;
  }

  size_t Size() const { return samples_.size(); }
  float At(size_t index) const { return samples_[index]; }

  // Scales by volume and clamps to full scale.
  std::vector<int16_t> ToPcm16(float volume) const;

 private:
  std::vector<float> samples_;
  bool loops_;
};

}  // namespace engine
