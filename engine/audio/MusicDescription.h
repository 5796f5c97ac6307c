#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/ToneLayer.h"

namespace engine {

// A note of a voice, placed on the step grid of the loop.
struct NoteEvent {
  int step = 0;
  int lengthSteps = 1;
  float frequency = 0.0f;  // Hz; 0 means the instrument's own pitch (drum hits)
};

struct MusicVoice {
  std::vector<ToneLayer> instrument;
  float volume = 1.0f;
  std::vector<NoteEvent> notes;
};

// A looped tune on a step grid: every voice plays its notes once per loop;
// sound that rings past the end of the loop wraps to its start so the loop is seamless.
struct MusicDescription {
  float tempo = 120.0f;  // beats per minute
  int stepsPerBeat = 4;
  int beatsPerBar = 4;
  int bars = 8;
  float volume = 1.0f;
  uint32_t seed = 1;
  std::vector<MusicVoice> voices;

  int StepCount() const { return bars * beatsPerBar * stepsPerBeat; }
  double StepSeconds() const { return 60.0 / tempo / stepsPerBeat; }
  double LoopSeconds() const { return StepCount() * StepSeconds(); }
};

}  // namespace engine
