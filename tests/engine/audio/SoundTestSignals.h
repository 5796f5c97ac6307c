#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine::testing {

// Measurements of a stretch [from, to) seconds of a clip, in full-scale units.
inline float Peak(const AudioClip& clip, double from, double to) {
  size_t a = static_cast<size_t>(from * clip.sampleRate);
  size_t b = std::min(clip.samples.size(), static_cast<size_t>(to * clip.sampleRate));
  int peak = 0;
  for (size_t i = a; i < b; ++i) peak = std::max(peak, std::abs(static_cast<int>(clip.samples[i])));
  return peak / 32767.0f;
}

// Pitch from the spacing of upward zero crossings, placed between samples.
inline float Frequency(const AudioClip& clip, double from, double to) {
  size_t a = static_cast<size_t>(from * clip.sampleRate);
  size_t b = std::min(clip.samples.size(), static_cast<size_t>(to * clip.sampleRate));
  double first = -1.0, last = -1.0;
  int crossings = 0;
  for (size_t i = a + 1; i < b; ++i) {
    double before = clip.samples[i - 1], after = clip.samples[i];
    if (before < 0 && after >= 0) {
      double at = (i - 1) + before / (before - after);
      if (crossings++ == 0) first = at;
      last = at;
    }
  }
  if (crossings < 2) return 0.0f;
  return static_cast<float>((crossings - 1) * clip.sampleRate / (last - first));
}

}  // namespace engine::testing
