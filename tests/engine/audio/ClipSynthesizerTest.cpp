/*
 * Renders effects and tunes in memory and measures the samples instead of comparing them with
 * stored sound. Tone and OneLayer build an effect of one layer, OneVoiceTune builds a tune of one
 * voice, and Peak and Frequency then read level and pitch within a window given in seconds. The
 * windows keep clear of note edges, so changing a time in a description means moving its windows
 * too. The last test covers the note names that tunes are written with.
 */
#include "engine/audio/ClipSynthesizer.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/NoteName.h"
#include "tests/engine/audio/SoundTestSignals.h"

namespace engine {
namespace {
using testing::Frequency;
using testing::Peak;

constexpr int kRate = 44100;

// Fields not set here keep the defaults of ToneLayer, so a test states only what it depends on.
ToneLayer Tone(Waveform wave, float freq, float length) {
  ToneLayer layer;
  layer.wave = wave;
  layer.freq = freq;
  layer.length = length;
  return layer;
}

EffectDescription OneLayer(const ToneLayer& layer) {
  EffectDescription effect;
  effect.layers.push_back(layer);
  return effect;
}

TEST(ClipSynthesizer, TheSameDescriptionAlwaysGivesTheSameSamples) {
  EffectDescription effect = OneLayer(Tone(Waveform::Noise, 3000.0f, 0.2f));
  ToneLayer thump = Tone(Waveform::Sine, 120.0f, 0.3f);
  thump.bendTo = -12.0f;
  thump.vibratoDepth = 0.5f;
  thump.vibratoRate = 7.0f;
  effect.layers.push_back(thump);
  effect.seed = 42;

  ClipSynthesizer synth(kRate);
  AudioClip first = synth.Effect("boom", effect);
  // The same synthesizer is used again, so noise state carried over from the first call would show
  // up as different samples.
  AudioClip again = synth.Effect("boom", effect);
  EXPECT_EQ(first.samples, again.samples);

  effect.seed = 43;
  EXPECT_NE(synth.Effect("boom", effect).samples, first.samples) << "the seed should change the noise";
}

TEST(ClipSynthesizer, ClipLastsUntilTheLastLayerHasFaded) {
  struct Case {
    const char* what;
    float start, length, release;
    int repeats;
    float every;
    int rate;
    double seconds;
  };
  // The expected time is start + (repeats - 1) * every + length + release. Three repeats give 2 *
  // 0.1 + 0.10 + 0.05 = 0.35 s, so the release comes on top of the length.
  const Case cases[] = {
      {"plain", 0.0f, 0.10f, 0.05f, 1, 0.0f, kRate, 0.15},
      {"late start", 0.25f, 0.10f, 0.05f, 1, 0.0f, kRate, 0.40},
      {"three repeats", 0.0f, 0.10f, 0.05f, 3, 0.1f, kRate, 0.35},
      {"no release", 0.0f, 0.50f, 0.0f, 1, 0.0f, 22050, 0.50},
  };
  for (const Case& c : cases) {
    ToneLayer layer = Tone(Waveform::Square, 440.0f, c.length);
    layer.start = c.start;
    layer.envelope.release = c.release;
    layer.repeatCount = c.repeats;
    layer.repeatEvery = c.every;
    AudioClip clip = ClipSynthesizer(c.rate).Effect("x", OneLayer(layer));
    EXPECT_EQ(clip.sampleRate, c.rate) << c.what;
    // Allows for rounding to whole samples.
    EXPECT_NEAR(static_cast<double>(clip.samples.size()), c.seconds * c.rate, 1.5) << c.what;
  }
}

TEST(ClipSynthesizer, EnvelopeRisesHoldsAtSustainAndFadesToSilence) {
  ToneLayer layer = Tone(Waveform::Sine, 1000.0f, 0.3f);
  // Attack 0.05 s, decay 0.05 s, sustain level 0.5 and release 0.1 s. The level climbs to 0.8 at
  // 0.05 s, settles at 0.8 * 0.5 = 0.4 by 0.1 s, holds until the length ends at 0.3 s and is gone
  // at 0.4 s.
  layer.envelope = Envelope{0.05f, 0.05f, 0.5f, 0.1f};
  layer.volume = 0.8f;
  AudioClip clip = ClipSynthesizer(kRate).Effect("x", OneLayer(layer));

  ASSERT_NEAR(clip.Seconds(), 0.4, 1e-3);
  // By 0.01 s the attack has covered a fifth of its way, about 0.16, which is under the limit of
  // 0.2.
  EXPECT_LT(Peak(clip, 0.0, 0.01), 0.8f * 0.25f) << "attack starts from silence";
  EXPECT_NEAR(Peak(clip, 0.045, 0.055), 0.8f, 0.02f) << "top of the attack";
  EXPECT_NEAR(Peak(clip, 0.15, 0.29), 0.4f, 0.01f) << "sustain at half the volume";
  // Four milliseconds hold four periods of the 1000 Hz tone, enough to catch a crest while the
  // level has hardly moved.
  EXPECT_NEAR(Peak(clip, 0.348, 0.352), 0.2f, 0.01f) << "half-way through the release";
  EXPECT_LT(Peak(clip, 0.398, 0.4), 0.01f) << "ends without a click";
}

TEST(ClipSynthesizer, PitchFollowsSweepsArpeggiosAndRepeats) {
  struct Case {
    const char* what;
    ToneLayer layer;
    double at;  // a 40 ms window starting here
    float hz;
  };
  ToneLayer sweep = Tone(Waveform::Sine, 440.0f, 0.4f);
  // Bends are in semitones, so 12 is an octave, reached after 0.2 s and then held. The first 40 ms
  // cover 2.4 semitones, whose mean of 1.2 gives about 472 Hz.
  sweep.bendTo = 12.0f;
  sweep.sweepTime = 0.2f;
  ToneLayer arp = Tone(Waveform::Sine, 500.0f, 0.3f);
  // Each step lasts 0.1 s, and the windows below begin 30 ms into a step and end 30 ms before the
  // next, so they never mix two pitches.
  arp.arpSteps = {0.0f, 12.0f, 7.0f};
  arp.arpEvery = 0.1f;
  ToneLayer repeat = Tone(Waveform::Triangle, 400.0f, 0.08f);
  repeat.repeatCount = 2;
  repeat.repeatEvery = 0.1f;
  repeat.repeatBend = 12.0f;
  const Case cases[] = {
      {"sweep start", sweep, 0.0, 440.0f * std::exp2(1.2f / 12.0f)},  // mean over the first 40 ms of the rise
      {"sweep held at its end", sweep, 0.3, 880.0f},
      {"arpeggio first step", arp, 0.03, 500.0f},
      {"arpeggio octave", arp, 0.13, 1000.0f},
      {"arpeggio fifth", arp, 0.23, 500.0f * std::exp2(7.0f / 12.0f)},
      {"first repeat", repeat, 0.02, 400.0f},
      {"second repeat an octave up", repeat, 0.12, 800.0f},
  };
  for (const Case& c : cases) {
    AudioClip clip = ClipSynthesizer(kRate).Effect("x", OneLayer(c.layer));
    // Four percent is less than a semitone, which is about six, so a pitch wrong by one step of
    // the scale fails.
    EXPECT_NEAR(Frequency(clip, c.at, c.at + 0.04), c.hz, c.hz * 0.04f) << c.what;
  }
}

TEST(ClipSynthesizer, LowpassTakesTheEdgeOffABuzz) {
  ToneLayer buzz = Tone(Waveform::Saw, 3000.0f, 0.2f);
  ToneLayer muffled = buzz;
  // The saw's fundamental of 3000 Hz and all its overtones lie far above this cutoff, so the whole
  // wave must shrink.
  muffled.lowpass = 300.0f;
  ToneLayer hum = Tone(Waveform::Sine, 100.0f, 0.2f);
  ToneLayer thin = hum;
  thin.highpass = 3000.0f;
  ClipSynthesizer synth(kRate);
  float open = Peak(synth.Effect("x", OneLayer(buzz)), 0.05, 0.15);
  EXPECT_LT(Peak(synth.Effect("x", OneLayer(muffled)), 0.05, 0.15), open * 0.3f);
  EXPECT_LT(Peak(synth.Effect("x", OneLayer(thin)), 0.05, 0.15), Peak(synth.Effect("x", OneLayer(hum)), 0.05, 0.15) * 0.1f)
      << "highpass removes a low hum";
}

MusicDescription OneVoiceTune(std::vector<NoteEvent> notes, float release) {
  MusicDescription music;
  music.tempo = 120.0f;  // a step is 1/8 s
  music.bars = 2;        // 32 steps, 4 s
  ToneLayer instrument;
  instrument.wave = Waveform::Sine;
  // With no decay and full sustain, a held note peaks at the voice's volume, the 0.5 in the next
  // line.
  instrument.envelope = Envelope{0.005f, 0.0f, 1.0f, release};
  music.voices.push_back(MusicVoice{{instrument}, 0.5f, std::move(notes)});
  return music;
}

TEST(ClipSynthesizer, MusicIsExactlyOneLoopWithNotesOnTheirSteps) {
  const float a4 = *NoteName::Frequency("A4");
  MusicDescription music = OneVoiceTune({{4, 4, a4}}, 0.01f);  // steps 4..7: 0.5 s to 1.0 s
  AudioClip clip = ClipSynthesizer(kRate).Music("tune", music);

  EXPECT_TRUE(clip.isMusic);
  // Unlike an effect, a tune is not lengthened by a release: its size is the loop's 4 s and
  // nothing more.
  EXPECT_EQ(clip.samples.size(), static_cast<size_t>(4 * kRate));
  EXPECT_LT(Peak(clip, 0.0, 0.49), 0.01f);
  EXPECT_NEAR(Peak(clip, 0.55, 0.95), 0.5f, 0.01f);
  EXPECT_NEAR(Frequency(clip, 0.55, 0.95), 440.0f, 10.0f);
  EXPECT_LT(Peak(clip, 1.02, 4.0), 0.01f);
}

TEST(ClipSynthesizer, ANoteRingingPastTheLoopEndIsHeardAtItsStart) {
  const float c5 = *NoteName::Frequency("C5");
  // Step 31 runs from 3.875 s to the loop's end at 4 s, so the whole 0.5 s release must wrap round
  // to the beginning. It has died away before the silent window starts at 0.6 s.
  MusicDescription music = OneVoiceTune({{31, 1, c5}}, 0.5f);  // last step, long release
  AudioClip clip = ClipSynthesizer(kRate).Music("tune", music);
  EXPECT_GT(Peak(clip, 0.0, 0.1), 0.2f);
  EXPECT_LT(Peak(clip, 0.6, 3.8), 0.01f);
}

TEST(NoteName, ScientificPitchNames) {
  EXPECT_FLOAT_EQ(*NoteName::Frequency("A4"), 440.0f);
  EXPECT_NEAR(*NoteName::Frequency("C4"), 261.63f, 0.01f);
  EXPECT_NEAR(*NoteName::Frequency("F#2"), 92.50f, 0.01f);
  EXPECT_FLOAT_EQ(*NoteName::Frequency("Bb3"), *NoteName::Frequency("A#3"));
  // Covers an unknown letter, a missing octave, a lower-case letter and trailing text. A9 is well
  // formed but refused as well, so the range has an upper limit.
  for (const char* bad : {"H4", "C", "c4", "C#", "C4x", "Cb-1", "A9"}) EXPECT_FALSE(NoteName::Frequency(bad)) << bad;
}

}  // namespace
}  // namespace engine
