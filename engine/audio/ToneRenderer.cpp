/*
 * Synthesises tone layers sample by sample and adds them to a mix buffer. Render runs RenderOnce
 * for each repeat, and each run starts with its own phase, filter state and noise generator. Every
 * sample goes from pitch to oscillator to filters, and is then scaled by envelope and gain.
 */
#include "engine/audio/ToneRenderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/audio/NoiseSource.h"

namespace engine {
namespace {
constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

float OnePoleCoefficient(float cutoff, int sampleRate) {
  return 1.0f - std::exp(-kTwoPi * cutoff / static_cast<float>(sampleRate));
}
}  // namespace

// The release fades from the level reached when the gate closes, not from sustain. With attack
// 0.005, release 0.02 and gate 0.002, the level is 0.4 at the gate and 0.2 at t = 0.012. Zero
// attack or decay skips its branch, so neither divides by zero.
float ToneRenderer::EnvelopeLevel(const Envelope& e, float t, float gate) {
  auto held = [&e](float u) {
    if (u < e.attack) return u / e.attack;
    u -= e.attack;
    if (u < e.decay) return 1.0f - (1.0f - e.sustain) * u / e.decay;
    return e.sustain;
  };
  if (t < 0.0f) return 0.0f;
  if (t < gate) return held(t);
  if (e.release <= 0.0f) return 0.0f;
  float fade = 1.0f - (t - gate) / e.release;
  return fade > 0.0f ? held(gate) * fade : 0.0f;
}

// Three repeats 0.1 s apart with gate 0.05, release 0.02 and no start offset last 0.2 + 0.05 +
// 0.02 = 0.27 s.
double ToneRenderer::Duration(const ToneLayer& layer, float gate) {
  float g = Gate(layer, gate);
  return layer.start + (layer.repeatCount - 1) * static_cast<double>(layer.repeatEvery) + g + layer.envelope.release;
}

void ToneRenderer::Render(const ToneLayer& layer, const ToneCall& call, MixBuffer& out) const {
  for (int r = 0; r < layer.repeatCount; ++r) RenderOnce(layer, call, r, out);
}

void ToneRenderer::RenderOnce(const ToneLayer& layer, const ToneCall& call, int repeat, MixBuffer& out) const {
  const float gate = Gate(layer, call.gate);
  const float base = layer.freq ? *layer.freq : call.noteFrequency;
  const bool whiteNoise = layer.wave == Waveform::Noise && base <= 0.0f;
  if (base <= 0.0f && !whiteNoise) return;

  const float rate = static_cast<float>(sampleRate_);
  const double startSeconds = call.startSeconds + layer.start + repeat * static_cast<double>(layer.repeatEvery);
  const size_t first = static_cast<size_t>(std::llround(startSeconds * sampleRate_));
  const size_t count = static_cast<size_t>(std::ceil((gate + layer.envelope.release) * rate));
  const float sweep = layer.sweepTime ? *layer.sweepTime : gate;
  const float gain = call.gain * layer.volume * std::pow(layer.repeatGain, static_cast<float>(repeat));
  // A coefficient of 1 makes the low-pass copy its input, so the loop needs no separate case for
  // "off".
  const float lowA = layer.lowpass > 0.0f ? OnePoleCoefficient(layer.lowpass, sampleRate_) : 1.0f;
  const float highA = layer.highpass > 0.0f ? OnePoleCoefficient(layer.highpass, sampleRate_) : 0.0f;

  // Mixing in the repeat number gives each repeat different noise that is still the same on every
  // render.
  NoiseSource noise(NoiseSource::Mix(call.seed, static_cast<uint32_t>(repeat)));
  float held = noise.Next();
  float phase = 0.0f;
  float low = 0.0f;
  float highBase = 0.0f;

  for (size_t i = 0; i < count; ++i) {
    const float t = static_cast<float>(i) / rate;
    const float level = EnvelopeLevel(layer.envelope, t, gate);

    float semis = layer.bendFrom + repeat * layer.repeatBend;
    // A sweep time of 0 goes straight to bendTo. Bending 0 to -12 over 0.1 s gives -6 semitones at
    // 0.05 s.
    semis += (layer.bendTo - layer.bendFrom) * (sweep > 0.0f ? std::min(t / sweep, 1.0f) : 1.0f);
    if (layer.vibratoDepth != 0.0f) semis += layer.vibratoDepth * std::sin(kTwoPi * layer.vibratoRate * t);
    if (!layer.arpSteps.empty() && layer.arpEvery > 0.0f) {
      // With steps {0, 4, 7} every 0.05 s, t = 0.12 picks index 2 (+7) and t = 0.16 wraps to index
      // 0.
      size_t step = static_cast<size_t>(t / layer.arpEvery) % layer.arpSteps.size();
      semis += layer.arpSteps[step];
    }
    const float freq = base * std::exp2(semis / 12.0f);

    float s = 0.0f;
    switch (layer.wave) {
      case Waveform::Sine: s = std::sin(kTwoPi * phase); break;
      case Waveform::Square: s = phase < layer.duty ? 1.0f : -1.0f; break;
      case Waveform::Triangle: s = 4.0f * std::abs(phase - 0.5f) - 1.0f; break;
      case Waveform::Saw: s = 2.0f * phase - 1.0f; break;
      case Waveform::Noise: s = whiteNoise ? noise.Next() : held; break;
    }
    // Phase is accumulated in cycles rather than computed from t, so a pitch change alters the
    // speed of the wave without making it jump.
    phase += freq / rate;
    if (phase >= 1.0f) {
      phase -= std::floor(phase);
      // Pitched noise holds a value for a whole cycle: 4410 Hz at a 44100 Hz rate redraws about
      // every 10 samples.
      if (layer.wave == Waveform::Noise) held = noise.Next();
    }

    low += lowA * (s - low);
    s = low;
    if (layer.highpass > 0.0f) {
      // The high-pass is the signal minus its own low-passed copy.
      highBase += highA * (s - highBase);
      s -= highBase;
    }
    out.Add(first + i, s * level * gain);
  }
}

}  // namespace engine
