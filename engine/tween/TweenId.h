#pragma once
#include <concepts>
#include <cstdint>
#include <string_view>

namespace engine {

// What the game tags a tween with so it can stop it later: a number (an
// entity's instance identity) or a name ("moveidboss"). Names are kept as a
// hash so tagging never allocates.
class TweenId {
 public:
  constexpr TweenId() = default;
  template <std::integral Number>
  constexpr TweenId(Number number) : value_(static_cast<uint64_t>(number)), kind_(Kind::Number) {}
  constexpr TweenId(std::string_view name) : value_(Hash(name)), kind_(Kind::Name) {}
  constexpr TweenId(const char* name) : TweenId(std::string_view(name)) {}

  constexpr bool empty() const { return kind_ == Kind::None; }
  constexpr bool operator==(const TweenId&) const = default;

 private:
  enum class Kind : uint8_t { None, Number, Name };
  // FNV-1a, 64 bits.
  static constexpr uint64_t Hash(std::string_view name) {
    uint64_t h = 14695981039346656037ull;
    for (char c : name) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    return h;
  }
  uint64_t value_ = 0;
  Kind kind_ = Kind::None;
};

}  // namespace engine
