/*
 * Keeps one language's table of terms in memory and looks terms up in it. SetLanguage tries the
 * requested code first and then English. Load builds the new table aside and swaps it in only
 * after the document has parsed, so a failed load leaves the current texts and language untouched.
 */
#include "engine/i18n/Localization.h"

#include <SDL.h>

#include <cctype>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace engine {
namespace {
// A language code names a file, so only plain codes ("en", "vi", "pt-BR") are
// taken; anything else could reach outside the texts folder.
bool IsLanguageCode(std::string_view code) {
  if (code.size() < 2 || code.size() > 12) return false;
  // The cast matters because isalnum is undefined for negative values, which a plain char can
  // hold.
  for (char c : code)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_') return false;
  return std::isalpha(static_cast<unsigned char>(code.front()));
}
}  // namespace

Localization::Localization(std::filesystem::path folder) : folder_(std::move(folder)) {
  SetLanguage(kFallbackLanguage);
}

bool Localization::SetLanguage(std::string_view code) {
  std::string requested(code);
  if (IsLanguageCode(requested) && Load(requested)) return true;
  Log::Warning("No texts for language '" + requested + "'; using " + kFallbackLanguage);
  if (requested != kFallbackLanguage) Load(kFallbackLanguage);
  // Another language still being set here means English failed to load. If English was already
  // current, its texts stay even when reloading them fails.
  if (language_ != kFallbackLanguage) {
    // Not even English: every term shows as itself.
    language_ = kFallbackLanguage;
    texts_.clear();
    reportedMissing_.clear();
  }
  return false;
}

bool Localization::Load(const std::string& code) {
  std::filesystem::path file = folder_ / (code + ".json");
  std::ifstream in(file);
  if (!in) return false;
  // With exceptions turned off, malformed JSON comes back as a discarded value, checked next.
  nlohmann::json document = nlohmann::json::parse(in, nullptr, false);
  if (document.is_discarded() || !document.is_object()) {
    Log::Error("The texts file " + file.string() + " is not a JSON object of term to text");
    return false;
  }
  std::unordered_map<std::string, std::string> texts;
  for (const auto& [term, text] : document.items()) {
    if (text.is_string())
      texts.emplace(term, text.get<std::string>());
    else
      Log::Error("The texts file " + file.string() + " gives term '" + term + "' a value that is not text");
  }
  texts_ = std::move(texts);
  language_ = code;
  // A term missing from the new language is logged again, even if it was already reported for the
  // previous one.
  reportedMissing_.clear();
  return true;
}

std::string Localization::Get(std::string_view term) const {
  std::string key(term);
  if (auto found = texts_.find(key); found != texts_.end()) return found->second;
  // The insert succeeds only the first time a term is missed, which keeps a screen that asks every
  // frame from flooding the log.
  if (reportedMissing_.insert(key).second)
    Log::Warning("Missing text for term '" + key + "' in language " + language_);
  return key;
}

std::string Localization::SystemLanguage() {
  std::string language = kFallbackLanguage;
  if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
    // Only the language part is used, so a preference for "pt" with country "BR" gives "pt".
    if (locales[0].language && IsLanguageCode(locales[0].language)) language = locales[0].language;
    SDL_free(locales);
  }
  return language;
}

}  // namespace engine
