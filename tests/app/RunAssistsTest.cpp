/*
 * Checks which automatic helpers a run gets from its headless and autoplay options, and how a list
 * of helper names is turned into systems in a world. An unknown name has to be refused with a
 * message that contains it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/RunAssists.h"
#include "autoplay/AutoPicker.h"
#include "engine/core/World.h"

namespace swarmbreak {
namespace {

using Names = std::vector<std::string>;

TEST(RunAssists, OnlyRunsWithoutAPlayerAtTheWindowsHaveThem) {
  struct Case {
    bool headless, autoplay;
    Names assists;
  };
  // Vector equality compares order too, so these lists also fix the order in which the names are
  // returned.
  const Names untapped = {RunAssists::kPicker, RunAssists::kChestCloser};
  const Names autoplay = {RunAssists::kPicker, RunAssists::kChestCloser, RunAssists::kReviver,
                          RunAssists::kResultFinisher, RunAssists::kCampaignStarter};
  // Covers the four combinations of the two flags. Autoplay decides first: with it on, headless
  // makes no difference.
  for (const Case& c : {Case{false, false, {}}, Case{true, false, untapped}, Case{false, true, autoplay},
                        Case{true, true, autoplay}}) {
    // Labels a failure with the flags as digits, for example 01 for a windowed autoplay run.
    SCOPED_TRACE(std::to_string(c.headless) + std::to_string(c.autoplay));
    ProgramOptions options;
    options.run.headless = c.headless;
    options.autoplay = c.autoplay;
    EXPECT_EQ(RunAssists::For(options), c.assists);
  }
}

TEST(RunAssists, ARecordingNamingAnAssistThisGameLacksIsRefused) {
  engine::World world;
  std::string error;
  EXPECT_TRUE(RunAssists::Add(world, {RunAssists::kPicker}, error));
  // Acceptance alone would not prove that the named system was really added to the world.
  EXPECT_NE(world.FindSystem<AutoPicker>(), nullptr);
  EXPECT_FALSE(RunAssists::Add(world, {"mind-reader"}, error));
  EXPECT_EQ(error, "the run has an assist this game does not know: mind-reader");
}

}  // namespace
}  // namespace swarmbreak
