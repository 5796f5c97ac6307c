/*
 * Checks how Localization loads a language's texts from a directory, what it shows when a term or
 * a whole language is unusable, and how it picks the system language. A lookup without a text
 * returns the term itself, and a language that cannot be loaded gives way to English. The tests
 * capture the log as well, because these fallbacks must leave a message.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/i18n/Localization.h"

namespace engine {
namespace {

// Found from the source tree: a shared compiler cache makes __FILE__ relative.
const std::filesystem::path kTexts =
    std::filesystem::path(SWARMBREAK_CONTENT_DIR).parent_path() / "tests" / "engine" / "i18n" / "texts";

TEST(Localization, GivesTheTextsOfTheCurrentLanguage) {
  Localization texts(kTexts);
  EXPECT_EQ(texts.Language(), "en");
  // The quotes and the line break must arrive as real characters, not as escape sequences.
  EXPECT_EQ(texts.Get("Greeting"), "Hello, \"hero\"\nready?");
  EXPECT_TRUE(texts.SetLanguage("vi"));
  EXPECT_EQ(texts.Language(), "vi");
  EXPECT_EQ(texts.Get("Revive"), "Hồi sinh");
  EXPECT_EQ(texts.Get("Chapter"), "Chương");
}

TEST(Localization, MissingTermShowsAsItselfAndIsReportedOncePerLanguage) {
  Localization texts(kTexts);
  texts.SetLanguage("vi");
  LogCapture log;
  EXPECT_EQ(texts.Get("Greeting"), "Greeting");
  EXPECT_EQ(texts.Get("Greeting"), "Greeting");
  EXPECT_EQ(texts.Get("BossWarning"), "BossWarning");
  EXPECT_EQ(log.Count("Missing text for term 'Greeting' in language vi"), 1);
  EXPECT_EQ(log.Count("Missing text for term 'BossWarning'"), 1);
  // Leaving the language and coming back clears what was already reported. The count of 2 below is
  // one report from before the switch and one from after it.
  texts.SetLanguage("en");
  texts.SetLanguage("vi");
  texts.Get("Greeting");
  EXPECT_EQ(log.Count("Missing text for term 'Greeting'"), 2) << "a new language reports afresh";
}

TEST(Localization, UnusableLanguageFallsBackToEnglishWithAWarning) {
  struct Case {
    const char* code;
    const char* message;
  };
  // The first three codes yield no texts to load; the last gets a message of its own about its
  // content.
  const Case cases[] = {
      {"fr", "No texts for language 'fr'; using en"},
      {"../texts/vi", "No texts for language '../texts/vi'"},
      {"", "No texts for language ''"},
      {"broken", "is not a JSON object of term to text"},
  };
  for (const auto& c : cases) {
    Localization texts(kTexts);
    // Starting from Vietnamese makes the fall back to English visible; from English, a call that
    // did nothing would look the same.
    texts.SetLanguage("vi");
    LogCapture log;
    EXPECT_FALSE(texts.SetLanguage(c.code)) << c.code;
    EXPECT_TRUE(log.Contains(c.message)) << c.code;
    EXPECT_EQ(texts.Language(), "en") << c.code;
    // Vietnamese has a text for this term and English has none, so getting the term back shows
    // that the old texts are gone.
    EXPECT_EQ(texts.Get("Revive"), "Revive") << c.code;
  }
}

TEST(Localization, TermsWhoseValueIsNotTextAreSkippedAndReported) {
  Localization texts(kTexts);
  LogCapture log;
  // One bad value does not cost the whole file: the language is accepted and its other terms work.
  EXPECT_TRUE(texts.SetLanguage("numbers"));
  EXPECT_TRUE(log.Contains("gives term 'Revive' a value that is not text"));
  EXPECT_EQ(texts.Get("Chapter"), "Kapitel");
  EXPECT_EQ(texts.Get("Revive"), "Revive");
}

TEST(Localization, NoEnglishFileLeavesEveryTermAsItself) {
  // Stands before the Localization because the constructor already loads English and logs the
  // failure.
  LogCapture log;
  Localization texts(kTexts / "absent");
  EXPECT_EQ(texts.Language(), "en");
  EXPECT_EQ(texts.Get("Revive"), "Revive");
  EXPECT_TRUE(log.Contains("No texts for language 'en'"));
}

TEST(Localization, SystemLanguageComesFromTheLocaleOrIsEnglish) {
  // These variables can take precedence over LANG, so a value from the developer's shell could
  // decide the result.
  for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"}) unsetenv(name);
  setenv("LANG", "vi_VN.UTF-8", 1);
  EXPECT_EQ(Localization::SystemLanguage(), "vi");
  unsetenv("LANG");
  EXPECT_EQ(Localization::SystemLanguage(), "en");
}

}  // namespace
}  // namespace engine
