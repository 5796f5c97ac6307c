/*
 * Checks how the list of sorting layers is read from JSON and how names are turned into indices.
 * The table sits behind static calls, so it is shared by the tests in the process: each test loads
 * its own list and the fixture's destructor resets the table afterwards. Rejected lists and
 * unknown names are checked through a log capture as well as through the resulting table.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/render/SortingLayers.h"

namespace engine {
namespace {

class SortingLayerFile : public ::testing::Test {
 protected:
  ~SortingLayerFile() override {
    SortingLayers::Reset();
    std::filesystem::remove(file_);
  }
  std::filesystem::path Write(const std::string& text) {
    std::ofstream(file_) << text;
    return file_;
  }
  // The process id keeps test processes that run at the same time from overwriting each other's
  // file.
  std::filesystem::path file_ =
      std::filesystem::temp_directory_path() / ("swarmbreak_layers-" + std::to_string(::getpid()) + ".json");
};

TEST_F(SortingLayerFile, TheAuthoredListRunsBackToFront) {
  ASSERT_TRUE(SortingLayers::Load(SWARMBREAK_CONTENT_DIR "/render/sorting_layers.json"));
  const char* backToFront[] = {"Background", "Floor", "Shadow", "Default", "Characters", "Effects", "Foreground", "UI"};
  for (int i = 1; i < 8; ++i)
    EXPECT_LT(SortingLayers::Named(backToFront[i - 1]).index, SortingLayers::Named(backToFront[i]).index);
  EXPECT_EQ(SortingLayers::NameOf(SortingLayers::Named("Characters")), "Characters");
}

TEST_F(SortingLayerFile, BadFilesAreReportedAndChangeNothing) {
  struct Case {
    const char* text;
    const char* reason;
  } cases[] = {
      {"{", "is not valid JSON"},
      {R"({"layers": []})", "needs a list of layer names"},
      {R"({"layers": ["Default", "Floor", "Floor"]})", "'Floor' is listed twice"},
      {R"({"layers": ["Floor", 3]})", "every layer needs a name"},
      {R"({"layers": ["Floor", "Characters"]})", "needs a layer named 'Default'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    LogCapture log;
    EXPECT_FALSE(SortingLayers::Load(Write(c.text)));
    EXPECT_TRUE(log.Contains(c.reason));
    // A count of 1 shows that no entry of a rejected list was kept, not even the valid names ahead
    // of the faulty one.
    EXPECT_EQ(SortingLayers::Count(), 1);
  }
}

TEST_F(SortingLayerFile, AnUnknownNameDrawsOnDefaultAndIsLoggedOnce) {
  ASSERT_TRUE(SortingLayers::Load(Write(R"({"layers": ["Floor", "Default", "UI"]})")));
  LogCapture log;
  // "Default" is second in this list, so its index is 1; falling back to index 0 would give
  // "Floor".
  EXPECT_EQ(SortingLayers::Named("Clouds").index, 1);
  EXPECT_EQ(SortingLayers::Named("Clouds").index, 1);
  EXPECT_EQ(log.Count("unknown sorting layer 'Clouds'"), 1);
}

}  // namespace
}  // namespace engine
