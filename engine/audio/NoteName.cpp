/*
 * Turns a pitch name, a letter A to G with an optional # or b and an octave from 0 to 8, into its
 * equal-tempered frequency, or nullopt when any part does not fit.
 */
#include "engine/audio/NoteName.h"

#include <charconv>
#include <cmath>

namespace engine {

std::optional<float> NoteName::Frequency(std::string_view name) {
  static constexpr int kLetterSemitone[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') return std::nullopt;
  int semitone = kLetterSemitone[name[0] - 'A'];
  size_t at = 1;
  if (name[at] == '#') ++semitone, ++at;
  else if (name[at] == 'b') --semitone, ++at;

  int octave = 0;
  auto [end, error] = std::from_chars(name.data() + at, name.data() + name.size(), octave);
  if (error != std::errc() || end != name.data() + name.size() || at == name.size() || octave < 0 || octave > 8)
    return std::nullopt;
  // "C#3" gives 12 * 4 + 1 = 49, which is 20 semitones below A4 (69), so about 138.6 Hz.
  int midi = 12 * (octave + 1) + semitone;
  return 440.0f * std::exp2((midi - 69) / 12.0f);
}

}  // namespace engine
