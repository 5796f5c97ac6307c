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
  bool Has(std::string_view term) const { return texts_.contains(std::string(term)); }

  // The texts the screens show, set once by the program (null in tests that
  // set none: terms then show as themselves).
  static const Localization* Current() { return current_; }
  static void UseCurrent(const Localization* texts) { current_ = texts; }
  // The current language's text of `term`, or the term itself.
  static std::string Text(std::string_view term) { return current_ ? current_->Get(term) : std::string(term); }
  // The same, with the words to show when there are no texts at all.
  static std::string Text(std::string_view term, std::string_view fallback) {
    return current_ ? current_->Get(term) : std::string(fallback);
  }

  // The player's preferred language as the system reports it ("vi", "en", …),
  // or English when the system says nothing.
  static std::string SystemLanguage();

 private:
  bool Load(const std::string& code);

  std::filesystem::path folder_;
  std::string language_;
  std::unordered_map<std::string, std::string> texts_;
  mutable std::set<std::string, std::less<>> reportedMissing_;
  static inline const Localization* current_ = nullptr;
};

}  // namespace engine
