/*
 * Looks up, checks and converts the members of one JSON object, turning a missing key, wrong type
 * or value out of range into a DescriptionError with the full path. Required fields go through
 * Field, which throws when the key is absent; the getters with a fallback or an optional result
 * test Has first. Object and Objects return nested readers whose paths extend this one. A reader
 * refers to the JSON without copying it, so the document must outlive the readers and the pointers
 * from Members.
 */
#include "engine/audio/FieldReader.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/audio/DescriptionError.h"

namespace engine {
namespace {
// An empty path stands for the root, whose fields go by their bare key: "volume" stays "volume",
// while "layers[2]" and "duty" give "layers[2].duty".
std::string Join(const std::string& path, std::string_view key) {
  return path.empty() ? std::string(key) : path + "." + std::string(key);
}
std::string Bounds(float low, float high) {
  std::ostringstream text;
  text << "expected a number in [" << low << ", " << high << "]";
  return text.str();
}
}  // namespace

FieldReader::FieldReader(const nlohmann::json& value, std::string path) : value_(value), path_(std::move(path)) {
  // Refusing anything but an object here lets the other methods look up keys without checking the
  // type again.
  if (!value_.is_object()) throw DescriptionError(path_.empty() ? "(file)" : path_, "expected an object");
}

void FieldReader::AllowOnly(std::initializer_list<std::string_view> keys) const {
  for (const auto& [key, unused] : value_.items())
    if (std::find(keys.begin(), keys.end(), key) == keys.end()) Fail(key, "unknown field");
}

bool FieldReader::Has(std::string_view key) const { return value_.contains(key); }

std::string FieldReader::PathOf(std::string_view key) const { return Join(path_, key); }

void FieldReader::Fail(std::string_view key, const std::string& reason) const {
  throw DescriptionError(PathOf(key), reason);
}

const nlohmann::json& FieldReader::Field(std::string_view key) const {
  auto it = value_.find(key);
  if (it == value_.end()) Fail(key, "missing");
  return *it;
}

float FieldReader::ToNumber(const nlohmann::json& value, const std::string& path, float low, float high) const {
  if (!value.is_number()) throw DescriptionError(path, Bounds(low, high));
  float number = value.get<float>();
  // Both ends of the range are allowed. NaN needs the finite test, since both comparisons are
  // false for it.
  if (!std::isfinite(number) || number < low || number > high) throw DescriptionError(path, Bounds(low, high));
  return number;
}

// The fallback is returned as it is, without a range check, so a caller may pass one outside low
// and high to stand for an absent field.
float FieldReader::Number(std::string_view key, float fallback, float low, float high) const {
  return OptionalNumber(key, low, high).value_or(fallback);
}

std::optional<float> FieldReader::OptionalNumber(std::string_view key, float low, float high) const {
  if (!Has(key)) return std::nullopt;
  return ToNumber(Field(key), PathOf(key), low, high);
}

int FieldReader::Integer(std::string_view key, int fallback, int low, int high) const {
  if (!Has(key)) return fallback;
  const auto& value = Field(key);
  // Compared as long long before narrowing, so 4294967297 is refused instead of becoming 1 in an
  // int. A value written as 4.0 is a floating-point number to the parser and is refused too.
  if (!value.is_number_integer() || value.get<long long>() < low || value.get<long long>() > high) {
    std::ostringstream text;
    text << "expected a whole number in [" << low << ", " << high << "]";
    Fail(key, text.str());
  }
  return value.get<int>();
}

std::string FieldReader::Text(std::string_view key) const {
  const auto& value = Field(key);
  if (!value.is_string()) Fail(key, "expected text");
  return value.get<std::string>();
}

// The two ends need not ascend: [880, 440] is accepted, and each end is checked against the bounds
// by itself.
std::pair<float, float> FieldReader::Range(std::string_view key, float low, float high) const {
  const auto& value = Field(key);
  if (value.is_array()) {
    if (value.size() != 2) Fail(key, "expected one number or [from, to]");
    return {ToNumber(value[0], PathOf(key) + "[0]", low, high), ToNumber(value[1], PathOf(key) + "[1]", low, high)};
  }
  float number = ToNumber(value, PathOf(key), low, high);
  return {number, number};
}

std::vector<float> FieldReader::Numbers(std::string_view key, float low, float high) const {
  const auto& value = Field(key);
  // An empty list is refused like a wrong type, so the caller gets at least one number.
  if (!value.is_array() || value.empty()) Fail(key, "expected a list of numbers");
  std::vector<float> numbers;
  for (size_t i = 0; i < value.size(); ++i)
    numbers.push_back(ToNumber(value[i], PathOf(key) + "[" + std::to_string(i) + "]", low, high));
  return numbers;
}

FieldReader FieldReader::Object(std::string_view key) const { return FieldReader(Field(key), PathOf(key)); }

std::vector<FieldReader> FieldReader::Objects(std::string_view key) const {
  const auto& value = Field(key);
  if (!value.is_array() || value.empty()) Fail(key, "expected a list of objects");
  std::vector<FieldReader> objects;
  for (size_t i = 0; i < value.size(); ++i) objects.emplace_back(value[i], PathOf(key) + "[" + std::to_string(i) + "]");
  return objects;
}

// The pointers lead into the document itself. Entries come in key order, not in the order they
// were written, because the JSON object is a sorted map.
std::vector<std::pair<std::string, const nlohmann::json*>> FieldReader::Members(std::string_view key) const {
  const auto& value = Field(key);
  if (!value.is_object() || value.empty()) Fail(key, "expected an object with named entries");
  std::vector<std::pair<std::string, const nlohmann::json*>> members;
  for (const auto& [name, member] : value.items()) members.emplace_back(name, &member);
  return members;
}

}  // namespace engine
