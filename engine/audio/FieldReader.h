#pragma once
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

// Reads the fields of one JSON object and knows where it sits in its file, so
// every complaint names the exact field ("layers[2].envelope.attack").
// Complaints are thrown as DescriptionError.
class FieldReader {
 public:
  FieldReader(const nlohmann::json& value, std::string path);

  // A field not in the list is a typo or a stale name: it is refused rather than ignored.
  void AllowOnly(std::initializer_list<std::string_view> keys) const;

  bool Has(std::string_view key) const;
  float Number(std::string_view key, float fallback, float low, float high) const;
  std::optional<float> OptionalNumber(std::string_view key, float low, float high) const;
  int Integer(std::string_view key, int fallback, int low, int high) const;
  std::string Text(std::string_view key) const;
  // Either one number (both ends the same) or [from, to].
  std::pair<float, float> Range(std::string_view key, float low, float high) const;
  std::vector<float> Numbers(std::string_view key, float low, float high) const;
  FieldReader Object(std::string_view key) const;
  std::vector<FieldReader> Objects(std::string_view key) const;
  // Every member of an object field, with its name.
  std::vector<std::pair<std::string, const nlohmann::json*>> Members(std::string_view key) const;

  std::string PathOf(std::string_view key) const;
  [[noreturn]] void Fail(std::string_view key, const std::string& reason) const;
  const std::string& Path() const { return path_; }

 private:
  const nlohmann::json& Field(std::string_view key) const;
  float ToNumber(const nlohmann::json& value, const std::string& path, float low, float high) const;

  const nlohmann::json& value_;
  std::string path_;
};

}  // namespace engine
