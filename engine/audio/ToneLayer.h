#pragma once
#include <optional>
#include <vector>

namespace engine {

enum class Waveform { Sine, Square, Triangle, Saw, Noise };

// Attack, decay and release in seconds; sustain is a level in [0, 1]. The
// release starts when the layer's gate closes, after its length.
struct Envelope {
  float attack = 0.005f;
  float decay = 0.0f;
  float sustain = 1.0f;
  float release = 0.02f;
};

// One voice of a sound: an oscillator shaped by an envelope, bent in pitch,
// filtered and repeated. Pitches are in semitones relative to the layer's base
// frequency, so a sweep, a vibrato and an arpeggio stack up naturally.
struct ToneLayer {
  Waveform wave = Waveform::Sine;
  // Base frequency in Hz. Music layers without one follow the note played;
  // for noise it is the rate at which a new random value is drawn (0: every sample).
  std::optional<float> freq;
  float bendFrom = 0.0f;  // semitones at the start of the layer
  float bendTo = 0.0f;    // semitones once the sweep is over
  std::optional<float> sweepTime;  // seconds of the sweep (default: the whole gate)
  float start = 0.0f;     // seconds from the start of the clip (or note)
  std::optional<float> length;  // gate length in seconds (music default: the note)
  Envelope envelope;
  float duty = 0.5f;      // square wave high fraction
  float vibratoRate = 0.0f;   // Hz
  float vibratoDepth = 0.0f;  // semitones
  float lowpass = 0.0f;   // one-pole cut-off in Hz, 0 = off
  float highpass = 0.0f;  // one-pole cut-off in Hz, 0 = off
  float volume = 1.0f;
  std::vector<float> arpSteps;  // semitone offsets, cycled
  float arpEvery = 0.0f;        // seconds per arpeggio step
  int repeatCount = 1;
  float repeatEvery = 0.0f;     // seconds between repeats
  float repeatBend = 0.0f;      // semitones added on each repeat
  float repeatGain = 1.0f;      // volume factor on each repeat
};

}  // namespace engine
