/*
 * Renders effects and music in the same steps: size a MixBuffer, let a ToneRenderer add each layer
 * to it, then scale the sum and convert it to 16 bits. An effect's buffer is sized by the greatest
 * duration among its layers and does not wrap; a music buffer holds one loop and does.
 */
#include "engine/audio/ClipSynthesizer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/NoiseSource.h"
#include "engine/audio/ToneRenderer.h"

namespace engine {

AudioClip ClipSynthesizer::Effect(const std::string& name, const EffectDescription& effect) const {
  double seconds = 0.0;
  for (const auto& layer : effect.layers) seconds = std::max(seconds, ToneRenderer::Duration(layer, 0.0f));

  MixBuffer mix(static_cast<size_t>(std::ceil(seconds * sampleRate_)), false);
  ToneRenderer renderer(sampleRate_);
  for (size_t i = 0; i < effect.layers.size(); ++i) {
    ToneCall call;
    // The layer's index goes into the seed, so it depends on the layer's position as well as on
    // the effect.
    call.seed = NoiseSource::Mix(effect.seed, static_cast<uint32_t>(i));
    renderer.Render(effect.layers[i], call, mix);
  }

  AudioClip clip;
  clip.name = name;
  clip.sampleRate = sampleRate_;
  clip.samples = mix.ToPcm16(effect.volume);
  clip.minInterval = effect.minInterval;
  return clip;
}

AudioClip ClipSynthesizer::Music(const std::string& name, const MusicDescription& music) const {
  const double step = music.StepSeconds();
  // Rounded to the nearest sample, not up as for an effect, because a longer buffer would delay
  // each repeat of the loop.
  MixBuffer mix(static_cast<size_t>(std::llround(music.LoopSeconds() * sampleRate_)), true);
  ToneRenderer renderer(sampleRate_);

  for (size_t v = 0; v < music.voices.size(); ++v) {
    const MusicVoice& voice = music.voices[v];
    for (size_t n = 0; n < voice.notes.size(); ++n) {
      const NoteEvent& note = voice.notes[n];
      for (size_t l = 0; l < voice.instrument.size(); ++l) {
        ToneCall call;
        call.noteFrequency = note.frequency;
        call.gate = static_cast<float>(note.lengthSteps * step);
        call.startSeconds = note.step * step;
        call.gain = voice.volume;
        // v * 64 + l numbers layers across voices: voice 2, layer 3 gives 131. The numbers stay
        // distinct as long as an instrument has at most 64 layers.
        call.seed = NoiseSource::Mix(music.seed, static_cast<uint32_t>(v * 64 + l), static_cast<uint32_t>(n));
        renderer.Render(voice.instrument[l], call, mix);
      }
    }
  }

  AudioClip clip;
  clip.name = name;
  clip.sampleRate = sampleRate_;
  clip.samples = mix.ToPcm16(music.volume);
  clip.isMusic = true;
  clip.minInterval = 0.0f;
  return clip;
}

}  // namespace engine
