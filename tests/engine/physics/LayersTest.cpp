/*
 * Checks how the layer table is loaded from JSON, looked up by name and number, and kept when a
 * load fails. The table is reached through static calls and so is shared by the whole process; the
 * fixture resets it after each test. Bad input goes through a temporary file, because the loader
 * takes a path and its errors must quote that path.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/physics/LayerFileError.h"
#include "engine/physics/Layers.h"

namespace engine {
namespace {

class PhysicsLayerFile : public ::testing::Test {
 protected:
  ~PhysicsLayerFile() override {
    Layers::Reset();
    std::filesystem::remove(path_);
  }
  // The temporary stream closes at the end of its statement, so the text is on disk before the
  // path is handed to the loader.
  std::string Write(const std::string& text) {
    std::ofstream(path_) << text;
    return path_.string();
  }
  // The message of the failed load, or "" when it loaded.
  std::string LoadError(const std::string& text) {
    try {
      Layers::Load(Write(text));
    } catch (const LayerFileError& e) {
      return e.what();
    }
    return "";
  }
  // The process number keeps test processes running at the same time from overwriting each other's
  // file.
  std::filesystem::path path_ = std::filesystem::temp_directory_path() /
                                 ("swarmbreak_layers_test-" + std::to_string(::getpid()) + ".json");
};

TEST_F(PhysicsLayerFile, TheGamesFileNamesItsLayersAndWhichMeet) {
  Layers::Load(SWARMBREAK_CONTENT_DIR "/physics/layers.json");
  // Enemy shots stop on the layer the game knows by number.
  EXPECT_EQ(Layers::NameToLayer("Wall"), 16);
  EXPECT_EQ(Layers::LayerToName(Layers::NameToLayer("CollectorS")), "CollectorS");
  EXPECT_EQ(Layers::NameToLayer("Nowhere"), -1);
  const int enemy = Layers::NameToLayer("Enemy"), shot = Layers::NameToLayer("PlayerBullet");
  // A layer may meet itself, and the enemy and shot pair is asked both ways round because the
  // answer must not depend on the order.
  EXPECT_TRUE(Layers::Meet(enemy, enemy));
  EXPECT_TRUE(Layers::Meet(enemy, shot));
  EXPECT_TRUE(Layers::Meet(shot, enemy));
  EXPECT_FALSE(Layers::Meet(shot, Layers::NameToLayer("Player")));
  EXPECT_EQ(Layers::GetMask({"Enemy", "Boss"}), (1u << enemy) | (1u << Layers::NameToLayer("Boss")));
}

TEST_F(PhysicsLayerFile, BadFilesAreReportedWithTheFileAndTheName) {
  struct Case {
    const char* text;
    const char* mentions;
  };
  // Each text breaks one rule and is paired with a piece of the message it must cause. The number
  // 40 fails because layers are used as bits of a 32-bit mask, as in 1u << enemy.
  const Case cases[] = {
      {R"({"layers": {"Default": 0}, "collisions": {"Default": ["Ghost"]}})", "unknown layer \"Ghost\""},
      {R"({"layers": {"Default": 0}, "collisions": {"Ghost": []}})", "unknown layer \"Ghost\""},
      {R"({"layers": {"Default": 0, "Enemy": 0}, "collisions": {}})", "share the number 0"},
      {R"({"layers": {"Default": 40}, "collisions": {}})", "\"Default\" needs a number from 0 to 31"},
      {R"({"layers": {"Default": 0}, "collisions": {"Default": "Default"}})", "must be a list"},
      {R"({"layers": {"Default": 0}})", "\"collisions\""},
      {R"({"layers": {"Default": 0}, "collisions": {)", "not valid JSON"},
  };
  for (const Case& c : cases) {
    std::string error = LoadError(c.text);
    EXPECT_NE(error.find(path_.string()), std::string::npos) << error;
    EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
  }
}

TEST_F(PhysicsLayerFile, AFailedLoadKeepsTheTableInUse) {
  Layers::Load(SWARMBREAK_CONTENT_DIR "/physics/layers.json");
  // A non-empty message proves this load failed. Had its table been taken over anyway, only
  // Default would be known and Enemy would no longer be 9.
  EXPECT_FALSE(LoadError(R"({"layers": {"Default": 0}, "collisions": {"Default": ["Ghost"]}})").empty());
  EXPECT_EQ(Layers::NameToLayer("Enemy"), 9);
  EXPECT_THROW(Layers::Load("/nonexistent/layers.json"), LayerFileError);
}

}  // namespace
}  // namespace engine
