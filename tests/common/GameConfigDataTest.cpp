/*
 * Tests the balance record of the game and the reader that fills it from JSON. Each test gets the
 * record through GameConfigData::Instance(), which makes one with defaults in the test's world,
 * and then loads either the shipped file or a small one written by Authored. The reader works
 * field by field: a bad or absent field is logged and keeps its value, while a file that is not a
 * record of this kind is refused as a whole. Log lines are checked along with the values, since
 * they are how a skipped field becomes known.
 */
#include <algorithm>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "common/GameConfigData.h"
#include "common/GameConfigReader.h"
#include "engine/core/Log.h"
#include "tests/support/TestWorld.h"

namespace swarmbreak {
namespace {

namespace fs = std::filesystem;

class GameConfig : public engine::testing::TestWorld {
 protected:
  GameConfigData& Config() { return *GameConfigData::Instance(); }

  // Writes `json` as an authored record in a scratch folder of this test.
  fs::path Authored(const std::string& json) {
    // The folder carries the running test's name, so tests of this fixture do not overwrite each
    // other's file.
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    fs::path dir = fs::temp_directory_path() / ("swarmbreak-config-" + std::string(test->name()));
    fs::create_directories(dir);
    fs::path file = dir / "GameConfigData.json";
    // The stream is a temporary that closes at the end of this statement, so the text is on disk
    // before the path is returned.
    std::ofstream(file) << json;
    return file;
  }
};

TEST_F(GameConfig, AMissingRecordIsMadeWithTheDefaultsAndSurvivesSceneLoads) {
  // The capture has to start before the first Config() call, because that call makes the record
  // and logs it.
  engine::LogCapture log;
  GameConfigData& config = Config();
  EXPECT_TRUE(log.Contains("Instance New :GameConfigData"));
  EXPECT_TRUE(config.entity().survivesSceneLoad());
  EXPECT_EQ(config.StartAttack, 3);
  EXPECT_EQ(config.StartMoveSpeed, 2.0f);
  EXPECT_EQ(config.StartCriticalDamage, 1.5f);
  EXPECT_EQ(config.DefaultSkill, SkillName::PISTOL);
  EXPECT_EQ(config.PackageGold3, 9000);
  EXPECT_EQ(config.StartAccountGold, 1000000);
  EXPECT_EQ(config.PatrolMaxAfkTimeMinutes, 1000);
  // Asserted before the indexed checks, since reading up to index 98 needs all 99 entries.
  ASSERT_EQ(config.ExpLevel.size(), 99u);
  EXPECT_EQ(config.ExpLevel[0], 5);
  EXPECT_EQ(config.ExpLevel[29], 925);
  EXPECT_EQ(config.ExpLevel[77], 10005);
  EXPECT_EQ(config.ExpLevel[98], 21075);
}

// The shipped record is the balance the report measures: its numbers may
// differ from the defaults, but it names every field.
TEST_F(GameConfig, TheAuthoredRecordNamesEveryField) {
  GameConfigData& config = Config();
  // These values are put in place of the defaults, so that a field the file failed to set would
  // still hold them after loading.
  config.StartHp = 1;
  config.ExpLevel.assign(99, 1);
  config.DefaultSkill = SkillName::NONE;
  engine::LogCapture log;
  ASSERT_TRUE(GameConfigReader::Load(config, fs::path(SWARMBREAK_CONTENT_DIR) / GameConfigData::RecordPath));
  // A field missing from the file is logged, so an empty log means that all were named. The
  // streamed front() is evaluated only when the check fails, and then there is at least one line.
  EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
  EXPECT_NE(config.StartHp, 1);
  ASSERT_EQ(config.ExpLevel.size(), 99u);
  EXPECT_NE(config.ExpLevel, std::vector<int>(99, 1));
  EXPECT_TRUE(std::is_sorted(config.ExpLevel.begin(), config.ExpLevel.end()));
  EXPECT_EQ(config.DefaultSkill, SkillName::PISTOL);
}

TEST_F(GameConfig, BadFieldsAreReportedWithFileAndFieldAndSkipped) {
  // Two fields are good: StartHp, and StartAccountGem with a number beyond 32 bits. The others are
  // a misspelt name, an unknown member name, text for a number, a list with one wrong entry, and
  // three numbers outside the accepted range.
  fs::path file = Authored(R"({
    "kind": "GameConfigData",
    "StartHp": 250,
    "StartAtack": 9,
    "DefaultSkill": "PISTOLS",
    "MaxStamina": "many",
    "StartAccountGem": 5000000000,
    "ExpLevel": [5, 15, "lots"],
    "MaxChapter": -1,
    "TimeMineStaminaMinutes": 0,
    "StartMoveSpeed": 1e30
  })");
  GameConfigData& config = Config();
  engine::LogCapture log;
  // Bad fields do not make the load fail; the result says that the file was a usable record.
  ASSERT_TRUE(GameConfigReader::Load(config, file));
  EXPECT_EQ(config.StartHp, 250);
  EXPECT_EQ(config.StartAccountGem, 5000000000);
  EXPECT_EQ(config.DefaultSkill, SkillName::PISTOL);
  EXPECT_EQ(config.MaxStamina, 30);
  // A list is taken whole or not at all: the two good numbers before the wrong entry are not kept.
  EXPECT_EQ(config.ExpLevel.size(), 99u);
  EXPECT_EQ(config.MaxChapter, 3);
  EXPECT_EQ(config.TimeMineStaminaMinutes, 10);
  EXPECT_EQ(config.StartMoveSpeed, 2);
  // A report counts only when one and the same line holds both the file path and the quoted field
  // name.
  for (const char* field : {"\"StartAtack\"", "\"DefaultSkill\"", "\"MaxStamina\"", "\"ExpLevel\"", "\"MaxChapter\"",
                            "\"TimeMineStaminaMinutes\"", "\"StartMoveSpeed\""}) {
    bool reported = false;
    for (const auto& line : log.Lines())
      reported |= line.find(file.string()) != std::string::npos && line.find(field) != std::string::npos;
    EXPECT_TRUE(reported) << field;
  }
  EXPECT_TRUE(log.Contains("PISTOLS"));
  EXPECT_TRUE(log.Contains("\"MaxLevel\" is not authored"));
}

TEST_F(GameConfig, ARecordThatIsNotGameConfigDataChangesNothing) {
  GameConfigData& config = Config();
  engine::LogCapture log;
  // Three ways to be refused: another kind, JSON without its closing brace, and a path that does
  // not exist. Each leaves StartHp at 100 and adds exactly one log line.
  EXPECT_FALSE(GameConfigReader::Load(config, Authored(R"({"kind": "SkillData", "StartHp": 1})")));
  EXPECT_FALSE(GameConfigReader::Load(config, Authored(R"({"StartHp": 1)")));
  EXPECT_FALSE(GameConfigReader::Load(config, "/nonexistent/GameConfigData.json"));
  EXPECT_EQ(config.StartHp, 100);
  EXPECT_EQ(log.Lines().size(), 3u);
}

TEST_F(GameConfig, ACostTableTooShortForTheLevelCapKeepsTheDefaults) {
  GameConfigData& config = Config();
  engine::LogCapture log;
  // The cap and the cost table are accepted or refused together. Two costs do not reach level 5,
  // so both return to 99, although MaxLevel alone would have been a valid number.
  ASSERT_TRUE(GameConfigReader::Load(config, Authored(R"({"kind": "GameConfigData", "MaxLevel": 5, "ExpLevel": [1, 2]})")));
  EXPECT_EQ(config.MaxLevel, 99);
  EXPECT_EQ(config.ExpLevel.size(), 99u);
  EXPECT_TRUE(log.Contains("too few for MaxLevel 5"));

  // Three costs are enough for a cap of 4, so this time both fields are taken.
  ASSERT_TRUE(GameConfigReader::Load(config, Authored(R"({"kind": "GameConfigData", "MaxLevel": 4, "ExpLevel": [1, 2, 3]})")));
  EXPECT_EQ(config.MaxLevel, 4);
  EXPECT_EQ(config.ExpLevel, (std::vector<int>{1, 2, 3}));
}

}  // namespace
}  // namespace swarmbreak
