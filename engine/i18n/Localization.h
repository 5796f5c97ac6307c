#pragma once
#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

// The texts of the current language: <folder>/<language>.json, one flat object
// of term → text. A term with no text shows as the term itself (and is logged
// once), so a missing translation is visible but never breaks a screen.
class Localization {
 public:
  static constexpr const char* kFallbackLanguage = "en";

  // Starts in the fallback language.
  explicit Localization(std::filesystem::path folder);

  // Loads the language's file; a language without a usable file falls back
  // to English with a warning. Returns false when it fell back.
  bool SetLanguage(std::string_view code);
  const std::string& Language() const { return language_; }

  std::string Get(std::string_view term) const;

  // The player's preferred language as the system reports it ("vi", "en", …),
  // or English when the system says nothing.
  static std::string SystemLanguage();

 private:
  bool Load(const std::string& code);

  std::filesystem::path folder_;
  std::string language_;
  std::unordered_map<std::string, std::string> texts_;
  mutable std::set<std::string, std::less<>> reportedMissing_;
};

}  // namespace engine
