/*
 * Turns numbers into label text, moves transforms by one time step and tells which screen edge a
 * point has reached. The short forms pass small numbers to Grouped and divide larger ones by a
 * thousand, a million or a billion; the int and float overloads convert and hand over to the
 * 64-bit ones. Separators are read from NumberFormat::Current() at each call, so text made earlier
 * keeps the old ones.
 */
#include "common/Extensions.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "common/NumberFormat.h"
#include "common/ViewportSource.h"
#include "engine/core/Clock.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace swarmbreak {
namespace {

// Fixed point with exactly two decimals, whatever the process locale says.
std::string TwoDecimals(float value) {
  char buffer[64];
  // The buffer holds even the largest float: a sign, 39 digits, the point and two decimals. An
  // error would give empty text.
  auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 2);
  std::string text(buffer, error == std::errc() ? end : buffer);
  const std::string& separator = NumberFormat::Current().decimalSeparator;
  if (auto point = text.find('.'); point != std::string::npos) text.replace(point, 1, separator);
  return text;
}

std::string Whole(int64_t value, const char* suffix) { return std::to_string(value) + suffix; }

// Divisions for the short forms are made in single precision, as the labels show them.
float Divided(int64_t num, float by) { return static_cast<float>(num) / by; }

// The direction counts at its full length: (3, 4) at speed 2 for 0.1 s moves by (0.6, 0.8), five
// times the step of a unit direction.
void Move(engine::Transform& transform, engine::Vec2 direction, float speed, float deltaTime) {
  transform.SetPosition2D(transform.position().xy() + direction * (speed * deltaTime));
}

}  // namespace

std::string Extensions::Grouped(int64_t num) {
  // The magnitude as unsigned so that the lowest 64-bit number keeps its digits.
  uint64_t magnitude = num < 0 ? 0 - static_cast<uint64_t>(num) : static_cast<uint64_t>(num);
  std::string digits = std::to_string(magnitude);
  const std::string& separator = NumberFormat::Current().groupSeparator;
  std::string text = num < 0 ? "-" : "";
  for (size_t i = 0; i < digits.size(); ++i) {
    // A separator goes before a digit when the digits left, this one included, are a multiple of
    // three: 12345 gets one at i = 2, where three remain.
    if (i > 0 && (digits.size() - i) % 3 == 0) text += separator;
    text += digits[i];
  }
  return text;
}

std::string Extensions::ToShortStringK(int num) { return ToShortStringK(static_cast<int64_t>(num)); }

std::string Extensions::ToShortStringK(int64_t num) {
  // Negative numbers of any size end here too and are written in full.
  if (num < 1000) return Grouped(num);
  if (num < 1000000) return num % 1000 > 9 ? TwoDecimals(Divided(num, 1e3f)) + "K" : Whole(num / 1000, "K");
  // Remainders up to 9999 are cut off, not rounded: 1009999 gives "1M", 1010000 gives "1.01M".
  if (num < 1000000000)
    return num % 1000000 > 9999 ? TwoDecimals(Divided(num, 1e6f)) + "M" : Whole(num / 1000000, "M");
  return TwoDecimals(Divided(num, 1e9f)) + "B";
}

std::string Extensions::ToShortString(int64_t num) {
  if (num < 1000000) return Grouped(num);
  // Billions have no whole form: 2000000000 gives "2.00B".
  if (num > 999999999) return TwoDecimals(Divided(num, 1e9f)) + "B";
  return num % 1000000 <= 9999 ? Whole(num / 1000000, "M") : TwoDecimals(Divided(num, 1e6f)) + "M";
}

std::string Extensions::ToShortString(int num) { return ToShortString(static_cast<int64_t>(num)); }

std::string Extensions::ToShortString(float num) {
  // Out-of-range values saturate rather than overflow the conversion.
  constexpr float kLimit = 9.2233715e18f;  // the largest float below 2^63
  // NaN fails both comparisons below and would reach the cast, whose result is then undefined.
  if (std::isnan(num)) return ToShortString(int64_t{0});
  if (num >= kLimit) return ToShortString(std::numeric_limits<int64_t>::max());
  if (num <= -kLimit) return ToShortString(std::numeric_limits<int64_t>::min());
  return ToShortString(static_cast<int64_t>(num));
}

std::string Extensions::MinToHoursString(int minutes) {
  return std::to_string(minutes / 60) + " hour(s) and " + std::to_string(minutes % 60) + " minute(s)";
}

int Extensions::SurvivalSeconds(float seconds) {
  // Negative times and NaN fail the test and give 0. In the default rounding mode 2.5 gives 2 and
  // 3.5 gives 4.
  return seconds > 0 ? static_cast<int>(std::nearbyint(seconds)) : 0;
}

void Extensions::MoveTransformWithoutPhysic(engine::Transform& transform, engine::Vec2 direction, float speed) {
  Move(transform, direction, speed, engine::Time::deltaTime());
}

void Extensions::MoveTransformWithPhysic(engine::Transform& transform, engine::Vec2 direction, float speed) {
  Move(transform, direction, speed, engine::Time::fixedDeltaTime());
}

EdgeScreenType Extensions::CheckTriggerEdgeScreen(const engine::Transform& transform) {
  const ViewportSource* source = ViewportSource::Current();
  if (!source) return EdgeScreenType::NONE;
  return EdgeOfViewport(source->WorldToViewportPoint(transform.position()));
}

// The sides are tested before bottom and top, so a corner such as (0.05, 0.02) is LEFT. The bounds
// themselves still count as inside.
EdgeScreenType Extensions::EdgeOfViewport(engine::Vec2 viewport) {
  if (viewport.x < 0.07f) return EdgeScreenType::LEFT;
  if (viewport.x > 0.93f) return EdgeScreenType::RIGHT;
  if (viewport.y < 0.04f) return EdgeScreenType::BOTTOM;
  if (viewport.y > 0.96f) return EdgeScreenType::TOP;
  return EdgeScreenType::NONE;
}

}  // namespace swarmbreak
