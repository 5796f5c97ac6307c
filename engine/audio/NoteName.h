#pragma once
#include <optional>
#include <string_view>

namespace engine {

// Scientific pitch names as written in tunes: "A4" is 440 Hz, "C#3", "Bb2".
class NoteName {
 public:
  static std::optional<float> Frequency(std::string_view name);
};

}  // namespace engine
