/*
 * Turns parsed JSON into effect and music descriptions, checking type and range as each field is
 * read. Effect and Music wrap the root object in a FieldReader and refuse unknown keys; both build
 * their tones through Layer, which is looser for instruments because a note can bring the pitch
 * and length. Music has to read the timing first, then the instruments, then the voices, since
 * ReadVoice counts steps against the timing and looks instruments up by name. The first bad value
 * throws, so no half-read description is returned.
 */
#include "engine/audio/ClipDescriptionReader.h"

#include <cmath>
#include <map>
#include <sstream>

#include "engine/audio/DescriptionError.h"
#include "engine/audio/FieldReader.h"
#include "engine/audio/NoteName.h"

namespace engine {
namespace {
constexpr float kMaxSeconds = 60.0f;
constexpr float kMaxHz = 20000.0f;

Waveform ReadWave(const FieldReader& in) {
  static const std::map<std::string, Waveform> kWaves = {{"sine", Waveform::Sine},
                                                         {"square", Waveform::Square},
                                                         {"triangle", Waveform::Triangle},
                                                         {"saw", Waveform::Saw},
                                                         {"noise", Waveform::Noise}};
  std::string name = in.Text("wave");
  auto it = kWaves.find(name);
  // Fail does not return, so the iterator dereferenced below is valid.
  if (it == kWaves.end()) in.Fail("wave", "unknown waveform '" + name + "' (sine, square, triangle, saw, noise)");
  return it->second;
}

std::vector<std::string> Words(const std::string& text) {
  std::istringstream stream(text);
  std::vector<std::string> words;
  for (std::string word; stream >> word;) words.push_back(word);
  return words;
}
}  // namespace

// A field left out keeps the value the envelope already holds, which is passed as the fallback.
void ClipDescriptionReader::ReadEnvelope(const FieldReader& in, Envelope& envelope) {
  in.AllowOnly({"attack", "decay", "sustain", "release"});
  envelope.attack = in.Number("attack", envelope.attack, 0.0f, kMaxSeconds);
  envelope.decay = in.Number("decay", envelope.decay, 0.0f, kMaxSeconds);
  envelope.sustain = in.Number("sustain", envelope.sustain, 0.0f, 1.0f);
  envelope.release = in.Number("release", envelope.release, 0.0f, kMaxSeconds);
}

ToneLayer ClipDescriptionReader::Layer(const FieldReader& in, bool inInstrument) {
  in.AllowOnly({"wave", "freq", "bend", "sweepTime", "start", "length", "envelope", "duty", "vibrato", "lowpass",
                "highpass", "volume", "arp", "repeat"});
  ToneLayer layer;
  layer.wave = ReadWave(in);
  if (in.Has("freq")) {
    // A glide is stored as its start frequency plus a bend in semitones: [440, 880] gives freq 440
    // and bendTo 12 * log2(2) = 12, and a single number gives bendTo 0. The lower bound of 1 Hz
    // keeps the division and the logarithm finite.
    auto [from, to] = in.Range("freq", 1.0f, kMaxHz);
    layer.freq = from;
    layer.bendTo = 12.0f * std::log2(to / from);
  } else if (!inInstrument && layer.wave != Waveform::Noise) {
    in.Fail("freq", "missing (every tone of an effect needs a pitch)");
  }
  // Added to the bend that came from freq instead of replacing it: freq [440, 880] with bend [0,
  // -2] ends at 12 - 2 = 10 semitones.
  if (in.Has("bend")) {
    auto [from, to] = in.Range("bend", -96.0f, 96.0f);
    layer.bendFrom += from;
    layer.bendTo += to;
  }
  layer.sweepTime = in.OptionalNumber("sweepTime", 0.0f, kMaxSeconds);
  layer.start = in.Number("start", 0.0f, 0.0f, kMaxSeconds);
  layer.length = in.OptionalNumber("length", 0.0f, kMaxSeconds);
  // Tests for presence, not for zero: an explicit length of 0 passes, because the optional then
  // holds a value.
  if (!layer.length && !inInstrument) in.Fail("length", "missing");
  if (in.Has("envelope")) ReadEnvelope(in.Object("envelope"), layer.envelope);
  layer.duty = in.Number("duty", layer.duty, 0.01f, 0.99f);
  if (in.Has("vibrato")) {
    FieldReader vibrato = in.Object("vibrato");
    vibrato.AllowOnly({"rate", "depth"});
    // These defaults apply once a vibrato object is present, so an empty one still gives rate 5
    // and depth 0.3.
    layer.vibratoRate = vibrato.Number("rate", 5.0f, 0.0f, 100.0f);
    layer.vibratoDepth = vibrato.Number("depth", 0.3f, 0.0f, 24.0f);
  }
  layer.lowpass = in.Number("lowpass", 0.0f, 0.0f, kMaxHz);
  layer.highpass = in.Number("highpass", 0.0f, 0.0f, kMaxHz);
  layer.volume = in.Number("volume", 1.0f, 0.0f, 4.0f);
  if (in.Has("arp")) {
    FieldReader arp = in.Object("arp");
    arp.AllowOnly({"steps", "every"});
    layer.arpSteps = arp.Numbers("steps", -48.0f, 48.0f);
    layer.arpEvery = arp.Number("every", 0.0f, 0.001f, kMaxSeconds);
    // Number does not range-check its fallback, so a missing field comes back as 0, below the
    // minimum of 0.001. This test turns that absence into an error.
    if (!arp.Has("every")) arp.Fail("every", "missing");
  }
  if (in.Has("repeat")) {
    FieldReader repeat = in.Object("repeat");
    repeat.AllowOnly({"count", "every", "bend", "gain"});
    layer.repeatCount = repeat.Integer("count", 1, 1, 64);
    layer.repeatEvery = repeat.Number("every", 0.0f, 0.0f, kMaxSeconds);
    layer.repeatBend = repeat.Number("bend", 0.0f, -48.0f, 48.0f);
    layer.repeatGain = repeat.Number("gain", 1.0f, 0.0f, 2.0f);
  }
  return layer;
}

EffectDescription ClipDescriptionReader::Effect(const nlohmann::json& file) {
  FieldReader in(file, "");
  in.AllowOnly({"kind", "volume", "seed", "minInterval", "layers"});
  EffectDescription effect;
  effect.volume = in.Number("volume", 1.0f, 0.0f, 4.0f);
  // The upper limit of 1 << 30 fits in an int and the lower one is 0, so the cast to unsigned
  // keeps the value.
  effect.seed = static_cast<uint32_t>(in.Integer("seed", 1, 0, 1 << 30));
  effect.minInterval = in.Number("minInterval", effect.minInterval, 0.0f, 10.0f);
  for (const FieldReader& layer : in.Objects("layers")) effect.layers.push_back(Layer(layer, false));
  return effect;
}

MusicDescription ClipDescriptionReader::Music(const nlohmann::json& file) {
  FieldReader in(file, "");
  in.AllowOnly({"kind", "tempo", "stepsPerBeat", "beatsPerBar", "bars", "volume", "seed", "instruments", "voices"});
  MusicDescription music;
  music.tempo = in.Number("tempo", music.tempo, 20.0f, 400.0f);
  music.stepsPerBeat = in.Integer("stepsPerBeat", music.stepsPerBeat, 1, 16);
  music.beatsPerBar = in.Integer("beatsPerBar", music.beatsPerBar, 1, 16);
  music.bars = in.Integer("bars", music.bars, 1, 256);
  music.volume = in.Number("volume", 1.0f, 0.0f, 4.0f);
  music.seed = static_cast<uint32_t>(in.Integer("seed", 1, 0, 1 << 30));
  // Each timing field can be in range while together they make too long a loop, so the product is
  // checked on its own, against 2 * 60 = 120 seconds.
  if (music.LoopSeconds() > 2 * kMaxSeconds) in.Fail("bars", "the loop is longer than two minutes");
  std::map<std::string, Instrument> instruments;
  for (const auto& [name, layers] : in.Members("instruments")) instruments[name] = ReadInstrument(name, *layers);
  for (const FieldReader& voice : in.Objects("voices")) ReadVoice(voice, instruments, music);
  return music;
}

ClipDescriptionReader::Instrument ClipDescriptionReader::ReadInstrument(const std::string& name,
                                                                     const nlohmann::json& layers) {
  const std::string path = "instruments." + name;
  if (!layers.is_array() || layers.empty()) throw DescriptionError(path, "expected a list of layers");
  Instrument instrument;
  for (size_t i = 0; i < layers.size(); ++i) {
    instrument.layers.push_back(Layer(FieldReader(layers[i], path + "[" + std::to_string(i) + "]"), true));
    const ToneLayer& layer = instrument.layers.back();
    // One pitched layer without freq is enough to clear the flag for the whole instrument: a sine
    // with freq plus a square without it cannot play 'x'. Noise layers need no pitch and do not
    // count.
    if (!layer.freq && layer.wave != Waveform::Noise) instrument.hasOwnPitch = false;
  }
  return instrument;
}

// Expands named bars into timed notes. The bars are split into steps and checked first, then the
// order is walked until the music is filled. The voice is appended at the very end, so a throw on
// the way leaves music.voices as it was.
void ClipDescriptionReader::ReadVoice(const FieldReader& in, const std::map<std::string, Instrument>& instruments,
                                      MusicDescription& music) {
  in.AllowOnly({"instrument", "volume", "bars", "order"});
  MusicVoice voice;
  std::string instrumentName = in.Text("instrument");
  auto instrument = instruments.find(instrumentName);
  if (instrument == instruments.end()) in.Fail("instrument", "no instrument named '" + instrumentName + "'");
  // The layers are copied, so the voice does not depend on the instruments map, which is gone once
  // Music returns.
  voice.instrument = instrument->second.layers;
  voice.volume = in.Number("volume", 1.0f, 0.0f, 4.0f);

  std::map<std::string, std::vector<std::string>> bars;
  const int stepsPerBar = music.beatsPerBar * music.stepsPerBeat;
  for (const auto& [name, text] : in.Members("bars")) {
    const std::string path = in.PathOf("bars") + "." + name;
    if (!text->is_string()) throw DescriptionError(path, "expected the steps of a bar as text");
    bars[name] = Words(text->get<std::string>());
    // With 4 beats of 4 steps a bar needs exactly 16 words. The note loop below relies on this
    // equality when it indexes the steps without a range check.
    if (static_cast<int>(bars[name].size()) != stepsPerBar)
      throw DescriptionError(path, "has " + std::to_string(bars[name].size()) + " steps, a bar has " +
                                       std::to_string(stepsPerBar));
  }
  std::vector<std::string> order = Words(in.Text("order"));
  if (order.empty()) in.Fail("order", "names no bar");

  // Lives outside the bar loop, so a '-' that opens a bar can hold the last note of the bar
  // before. It is an index and not a pointer because push_back may move the notes.
  int sounding = -1;  // index of the note a '-' extends
  for (int bar = 0; bar < music.bars; ++bar) {
    // The order starts over until all bars are filled: "A B" over 5 bars plays A B A B A. Names
    // beyond music.bars are not reached.
    const std::string& barName = order[bar % order.size()];
    auto found = bars.find(barName);
    if (found == bars.end()) in.Fail("order", "no bar named '" + barName + "'");
    for (int i = 0; i < stepsPerBar; ++i) {
      const std::string& token = found->second[i];
      const std::string path = in.PathOf("bars") + "." + barName;
      if (token == ".") {
        sounding = -1;
      } else if (token == "-") {
        // In "x - - ." the note gains two steps and the '.' clears sounding, so a '-' straight
        // after it is refused. The message counts steps from one.
        if (sounding < 0) throw DescriptionError(path, "step " + std::to_string(i + 1) + " holds no note");
        ++voice.notes[sounding].lengthSteps;
      } else {
        NoteEvent note;
        // Steps count from the start of the loop: with 16 steps to a bar, i = 3 in bar 2 is step
        // 35.
        note.step = bar * stepsPerBar + i;
        if (token == "x") {
          // An 'x' leaves the frequency as NoteEvent sets it, so the pitch has to come from the
          // layers themselves.
          if (!instrument->second.hasOwnPitch)
            throw DescriptionError(path, "'x' on an instrument that has no pitch of its own; write a note");
        } else if (auto frequency = NoteName::Frequency(token)) {
          note.frequency = *frequency;
        } else {
          throw DescriptionError(path, "step " + std::to_string(i + 1) + ": '" + token + "' is not a note");
        }
        voice.notes.push_back(note);
        sounding = static_cast<int>(voice.notes.size()) - 1;
      }
    }
  }
  music.voices.push_back(std::move(voice));
}

}  // namespace engine
