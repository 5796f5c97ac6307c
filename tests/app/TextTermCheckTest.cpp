/*
 * Copies the shipped content to a temporary folder, removes two Vietnamese texts and checks that
 * the content check names each gap together with the place that shows it, and reports nothing for
 * English.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "app/GameContent.h"

namespace swarmbreak {
namespace {

bool Reports(const std::vector<std::string>& faults, const std::string& words) {
  return std::any_of(faults.begin(), faults.end(),
                     [&](const std::string& fault) { return fault.find(words) != std::string::npos; });
}

// The shipped content with two Vietnamese texts taken out: one a template's
// label shows, one the battle screen sets itself.
TEST(ContentCheck, ReportsATermAScreenShowsThatALanguageLacks) {
  // The process id keeps test runs going on at the same time out of each other's folder; a folder
  // left over under the same id is cleared before the copy.
  const std::filesystem::path root =
      std::filesystem::temp_directory_path() / ("swarmbreak-terms-" + std::to_string(::getpid()));
  std::filesystem::remove_all(root);
  std::filesystem::copy(SWARMBREAK_CONTENT_DIR, root, std::filesystem::copy_options::recursive);
  const std::filesystem::path vi = root / "i18n" / "vi.json";
  nlohmann::json texts = nlohmann::json::parse(std::ifstream(vi));
  texts.erase("Battle/PAUSED");
  texts.erase("Battle/MAX_LEVEL");
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before GameContent reads it.
  std::ofstream(vi) << texts.dump(2);

  const std::vector<std::string> faults = GameContent(root).Check();
  EXPECT_TRUE(Reports(faults, "vi.json: no text for the term 'Battle/PAUSED' that UI/Battle/PauseUI.json shows"));
  EXPECT_TRUE(Reports(faults, "vi.json: no text for the term 'Battle/MAX_LEVEL' the battle screen shows"));
  EXPECT_FALSE(Reports(faults, "en.json")) << "English has them all";
  std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace swarmbreak
