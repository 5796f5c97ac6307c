/*
 * Runs the game's content check over good and spoiled content folders and looks at the faults it
 * returns. The good folders are the shipped content and two smoke-test chapters; the spoiled one
 * is a scratch copy that is edited in place, checked once after the last edit and deleted when its
 * owner goes out of scope. Faults come back as lines of text and are matched by substring, so a
 * new wording in the checker needs new expectations here.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/GameContent.h"

namespace swarmbreak {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// A copy of the shipped content to break.
class BrokenContent {
 public:
  BrokenContent() : root_(fs::path(::testing::TempDir()) / "broken-content") {
    // A run that died before its destructor leaves the folder behind, and copying onto existing
    // files without an overwrite option throws.
    fs::remove_all(root_);
    fs::copy(SWARMBREAK_CONTENT_DIR, root_, fs::copy_options::recursive);
  }
  ~BrokenContent() { fs::remove_all(root_); }
  const fs::path& root() const { return root_; }

  void Edit(const std::string& file, const std::function<void(Json&)>& change) {
    Json json = Read(file);
    change(json);
    Write(file, json.dump(2));
  }
  Json Read(const std::string& file) const {
    std::ifstream in(root_ / file);
    return Json::parse(in);
  }
  // Creates the file or replaces its whole text. The temporary stream closes at the end of the
  // statement, so a following Read or Check sees all of it.
  void Write(const std::string& file, const std::string& text) { std::ofstream(root_ / file) << text; }

 private:
  fs::path root_;
};

// Both pieces must stand in the same fault, so the right field reported for the wrong file does
// not count.
bool Reported(const std::vector<std::string>& faults, const std::string& file, const std::string& field) {
  for (const std::string& fault : faults)
    if (fault.find(file) != std::string::npos && fault.find(field) != std::string::npos) return true;
  return false;
}

TEST(ContentCheck, TheShippedContentAndTheTestChaptersHaveNoFault) {
  const fs::path fixtures = fs::path(SWARMBREAK_CONTENT_DIR) / "../tests/smoke/fixtures";
  for (const fs::path& root : {fs::path(SWARMBREAK_CONTENT_DIR), fixtures / "ShortChapter", fixtures / "ChestChapter"}) {
    SCOPED_TRACE(root.string());
    const std::vector<std::string> faults = GameContent(root).Check();
    // front() is evaluated only when the expectation fails, that is when the list has an element.
    EXPECT_TRUE(faults.empty()) << faults.front();
  }
}

// Every kind of nonsense an author can write, at once: each is reported with
// its file and field, and none of them brings the check down.
TEST(ContentCheck, EveryNonsenseNumberMissingFieldAndBrokenFileIsReported) {
  BrokenContent content;
  const std::string chapters = "NewGameData/Chapters/";
  content.Edit(chapters + "chapter_01.json", [](Json& j) { j.erase("waves"); });
  // Read before chapter_03 is spoiled below, so the new chapter 4 differs from a good one only in
  // its level and the missing timePlay.
  Json chapter4 = content.Read(chapters + "chapter_03.json");
  chapter4["level"] = 4;
  chapter4.erase("timePlay");
  content.Write(chapters + "chapter_04.json", chapter4.dump());
  content.Edit(chapters + "chapter_02.json", [](Json& j) {
    j["timePlay"] = 0;
    j["waves"][0]["containers"][0]["spawnCount"] = 1000000000;
    j["waves"][0]["containers"][1]["spawnCount"] = -1;
    j["waves"][1]["timeInterval"] = 0;
    // The largest signed 64-bit number; the expected fault quotes it digit for digit, so it must
    // not wrap or be rounded on the way.
    j["waves"][2]["containers"][0]["monsterSetting"]["hp"] = 9223372036854775807LL;
    j["rewards"][0]["number"] = -100;
  });
  content.Edit(chapters + "chapter_03.json", [](Json& j) {
    j["waves"][0]["containers"][0]["monsterSetting"]["PrefabMonster"] = "GameData/Prefabs/Enemy/Nobody";
    j["waves"][0]["containers"][0]["monsterSetting"]["dropBox"][0]["prefabItem"] = "Items/Nothing";
  });
  content.Edit("GameData/Config/GameConfigData.json", [](Json& j) {
    j["MaxChapter"] = -1;
    j["StartHp"] = 0;
  });
  content.Write("GameData/Items/Stray.json", R"({"kind": "ItemBagDat", "id": "stray"})");
  content.Edit("particles/bomber_blast.json", [](Json& j) { j["maxParticles"] = 2000000000; });
  // This picture has a valid size but no shape; the next one has a shape but a size of 1000000
  // against a limit of 4096.
  content.Write("art/monsters/bat_a.svg", R"(<svg width="128" height="128">&%$# not a picture)");
  content.Write("art/monsters/bat_b.svg", R"(<svg width="1000000" height="1000000"><rect width="9" height="9"/></svg>)");

  const std::vector<std::string> faults = GameContent(content.root()).Check();
  struct Case {
    std::string file, field;
  };
  const std::vector<Case> cases = {
      {"chapter_01.json", "waves: missing"},
      {"chapter_04.json", "timePlay: missing"},
      {"chapter_02.json", "timePlay: 0 is outside 1 to"},
      {"chapter_02.json", "waves[0].containers[0].spawnCount: 1000000000 is outside"},
      {"chapter_02.json", "waves[0].containers[1].spawnCount: -1 is outside"},
      {"chapter_02.json", "waves[1].timeInterval: 0 is outside"},
      {"chapter_02.json", "waves[2].containers[0].monsterSetting.hp: 9223372036854775807"},
      {"chapter_02.json", "rewards[0].number: -100 is outside"},
      {"chapter_03.json", "waves[0].containers[0].monsterSetting.PrefabMonster: no template"},
      {"chapter_03.json", "waves[0].containers[0].monsterSetting.dropBox[0].prefabItem: no template"},
      {"GameConfigData.json", "\"MaxChapter\""},
      {"GameConfigData.json", "\"StartHp\""},
      {"Stray.json", "kind: no catalogue"},
      {"bomber_blast.json", "maxParticles: 2000000000 is outside"},
      {"bat_a.svg", "draws nothing"},
      {"bat_b.svg", "at most 4096"},
  };
  for (const Case& c : cases) EXPECT_TRUE(Reported(faults, c.file, c.field)) << c.file << ": " << c.field;
}

}  // namespace
}  // namespace swarmbreak
