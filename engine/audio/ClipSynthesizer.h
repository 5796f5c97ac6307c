#pragma once
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/EffectDescription.h"
#include "engine/audio/MusicDescription.h"

namespace engine {

// Turns sound descriptions into clips at a given sample rate. The same
// description and rate always give the same samples.
class ClipSynthesizer {
 public:
  explicit ClipSynthesizer(int sampleRate) : sampleRate_(sampleRate) {}

  AudioClip Effect(const std::string& name, const EffectDescription& effect) const;
  // One pass of the loop, exactly bars long, made to be played looping.
  AudioClip Music(const std::string& name, const MusicDescription& music) const;

 private:
  int sampleRate_;
};

}  // namespace engine
