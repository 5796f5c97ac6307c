#pragma once
#include <cstdint>

#include "engine/audio/MixBuffer.h"
#include "engine/audio/ToneLayer.h"

namespace engine {

// Where and how one layer sounds: the base pitch it plays (when the layer has
// none of its own), its gate when the layer does not set one, where it starts
// in the buffer and how loud.
struct ToneCall {
  float noteFrequency = 0.0f;
  float gate = 0.0f;
  double startSeconds = 0.0;
  float gain = 1.0f;
  uint32_t seed = 1;
};

class ToneRenderer {
 public:
  explicit ToneRenderer(int sampleRate) : sampleRate_(sampleRate) {}

  // Adds every repeat of the layer into the buffer.
  void Render(const ToneLayer& layer, const ToneCall& call, MixBuffer& out) const;

  // Seconds from the call's start until the last repeat has fully faded.
  static double Duration(const ToneLayer& layer, float gate);
  static float Gate(const ToneLayer& layer, float callGate) { return layer.length ? *layer.length : callGate; }
  static float EnvelopeLevel(const Envelope& envelope, float t, float gate);

 private:
  void RenderOnce(const ToneLayer& layer, const ToneCall& call, int repeat, MixBuffer& out) const;

  int sampleRate_;
};

}  // namespace engine
