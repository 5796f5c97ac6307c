#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// A finished sound: mono 16-bit samples at the rate it was made for.
struct AudioClip {
  std::string name;
  int sampleRate = 44100;
  std::vector<int16_t> samples;
  bool isMusic = false;
  // The same effect asked for again sooner than this is dropped, so a crowd
  // of hits in one frame sounds like one hit and not like a roar.
  float minInterval = 0.05f;

  double Seconds() const { return sampleRate > 0 ? static_cast<double>(samples.size()) / sampleRate : 0.0; }
};

}  // namespace engine
