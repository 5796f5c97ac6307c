/*
 * Converts the mixed floats to 16 bits: a sum of 1.5 at volume 0.5 is 0.75 and becomes 24575.
 */
#include "engine/audio/MixBuffer.h"

#include <algorithm>
#include <cmath>

namespace engine {

std::vector<int16_t> MixBuffer::ToPcm16(float volume) const {
  std::vector<int16_t> pcm(samples_.size());
  for (size_t i = 0; i < samples_.size(); ++i) {
    // Summed layers can pass full scale, which would not fit in int16_t without the clamp.
    float v = std::clamp(samples_[i] * volume, -1.0f, 1.0f);
    pcm[i] = static_cast<int16_t>(std::lrint(v * 32767.0f));
  }
  return pcm;
}

}  // namespace engine
