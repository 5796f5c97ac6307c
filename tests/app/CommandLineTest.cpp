/*
 * Checks how the program's switches are read, through a helper that turns a list of words into
 * argv and returns the options and the error together. Accepted values are compared with the
 * option they set, refused ones by the switch named in the error. The chapter limit is tested
 * apart from parsing, because it depends on how many chapters the content holds.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameContent.h"

namespace swarmbreak {
namespace {

// The result of one parse, kept together so that a test can print the error when the parse did not
// end as expected.
struct Parsed {
  bool ok = false;
  ProgramOptions options;
  std::string error;
};

// Takes the words by value, because it adds one and hands out writable pointers to their text.
// Those words are gone once it returns, so an option that merely pointed into argv would dangle in
// the tests.
Parsed Parse(std::vector<std::string> args) {
  // The first argument is the program's name, and the insert has to come before the pointers are
  // taken, as it may move the strings. No null pointer closes the list, so the parser has to go by
  // the count.
  args.insert(args.begin(), "swarmbreak");
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  Parsed parsed;
  parsed.ok = ParseCommandLine(static_cast<int>(argv.size()), argv.data(), parsed.options, parsed.error);
  return parsed;
}

// The content folder set by the build. It is the expected default root and also supplies a file
// that exists for the replay tests.
const std::string kContent = SWARMBREAK_CONTENT_DIR;

TEST(CommandLine, EverySwitchSetsWhatItNames) {
  // Seed and speed sit at their upper ends: 18446744073709551615 is 2^64 - 1, the most an unsigned
  // 64-bit seed can hold, and 64 is accepted where 64.001 is refused further down.
  const Parsed p = Parse({"--headless", "--autoplay", "--seed", "18446744073709551615", "--speed", "64", "--frames",
                          "600", "--record", "run.rec", "--screenshot", "shot.png", "--at", "2.5", "--position-log",
                          "pos.log", "--pool-log", "pool.log", "--scene", "Showcase", "--chapter", "3", "--content",
                          "elsewhere", "--profile", "me", "--videos", "nofill", "--lang", "vi", "--check-content", "--threads", "3"});
  ASSERT_TRUE(p.ok) << p.error;
  const ProgramOptions& o = p.options;
  EXPECT_TRUE(o.run.headless);
  EXPECT_TRUE(o.autoplay);
  EXPECT_EQ(o.run.seed, 18446744073709551615u);
  EXPECT_EQ(o.run.speed, 64);
  EXPECT_EQ(o.run.frames, 600);
  EXPECT_EQ(o.run.recordPath, "run.rec");
  EXPECT_EQ(o.run.screenshotPath, "shot.png");
  // 2.5 has an exact binary form, so a plain equality test is enough.
  EXPECT_EQ(o.run.screenshotAt, 2.5);
  EXPECT_EQ(o.positionLogPath, "pos.log");
  EXPECT_EQ(o.poolLogPath, "pool.log");
  // A scene named outright holds even with --chapter given, which by itself would start GamePlay.
  EXPECT_EQ(o.scene, "Showcase");
  EXPECT_EQ(o.chapter, 3);
  EXPECT_EQ(o.contentRoot, "elsewhere");
  EXPECT_EQ(o.profileFolder, "me");
  EXPECT_EQ(o.videos, engine::VideoOutcome::NoFill);
  EXPECT_EQ(o.language, "vi");
  EXPECT_TRUE(o.checkContent);
  EXPECT_EQ(o.threads, 3);
  EXPECT_FALSE(o.help);
}

TEST(CommandLine, NothingGivenLeavesTheDefaults) {
  const Parsed p = Parse({});
  ASSERT_TRUE(p.ok) << p.error;
  EXPECT_FALSE(p.options.run.headless);
  EXPECT_EQ(p.options.run.seed, 1u);
  EXPECT_EQ(p.options.run.speed, 1);
  EXPECT_EQ(p.options.run.frames, -1);
  EXPECT_EQ(p.options.chapter, 1);
  EXPECT_EQ(p.options.scene, "Loading") << "a player starts on the loading screen";
  EXPECT_EQ(p.options.contentRoot, kContent);
  // Unset, rather than set to some default outcome.
  EXPECT_FALSE(p.options.videos);
  EXPECT_EQ(p.options.threads, 0);
  EXPECT_EQ(Parse({"--chapter", "2"}).options.scene, "GamePlay") << "a chapter asked for starts its battle";
}

TEST(CommandLine, ValuesReadAsTheyAreWrittenAndTheLastOfARepeatWins) {
  // Covers both ways of writing a value, "--seed 3" and "--seed=4", and the later one wins.
  // Parsing accepts a JSON file for --replay, so at this point the file is not required to be a
  // real recording.
  const Parsed p = Parse({"--chapter", "010", "--speed", "0.25", "--seed", "3", "--seed=4", "--replay",
                          kContent + "/physics/layers.json", "--videos", "close-early"});
  ASSERT_TRUE(p.ok) << p.error;
  // A reader that guessed the base from the leading zero would give 8.
  EXPECT_EQ(p.options.chapter, 10) << "decimal, never octal";
  EXPECT_EQ(p.options.run.speed, 0.25);
  EXPECT_EQ(p.options.run.seed, 4u);
  EXPECT_EQ(p.options.videos, engine::VideoOutcome::CloseEarly);
}

TEST(CommandLine, BadValuesAndUnknownSwitchesAreRefusedWithTheSwitchNamed) {
  struct Case {
    std::vector<std::string> args;
    std::string named;
  };
  // Many of these get past a careless reader: nan fails every comparison, so a test for "below or
  // above the range" lets it through; 0x10 is 16 to the C library's number reader; a seed of
  // 18446744073709551616 is 2^64 and would wrap to 0. The lone "--speed" has no value at all, and
  // the last two are not switches the program knows.
  const std::vector<Case> cases = {
      {{"--speed", "1e9"}, "--speed"},
      {{"--speed", "inf"}, "--speed"},
      {{"--speed", "nan"}, "--speed"},
      {{"--speed", "0"}, "--speed"},
      {{"--speed", "-1"}, "--speed"},
      {{"--speed", "64.001"}, "--speed"},
      {{"--speed", "0x10"}, "--speed"},
      {{"--speed"}, "--speed"},
      {{"--chapter", "99999999999"}, "--chapter"},
      {{"--chapter", "0"}, "--chapter"},
      {{"--chapter", "-2"}, "--chapter"},
      {{"--chapter", "2.5"}, "--chapter"},
      {{"--seed", "-1"}, "--seed"},
      {{"--seed", "18446744073709551616"}, "--seed"},
      {{"--frames", "-5"}, "--frames"},
      {{"--frames", "ten"}, "--frames"},
      {{"--threads", "9"}, "--threads"},
      {{"--threads", "-1"}, "--threads"},
      {{"--at", "-1"}, "--at"},
      {{"--at", "nan"}, "--at"},
      {{"--scene", "Nowhere"}, "--scene"},
      {{"--videos", "maybe"}, "--videos"},
      {{"--profile", ""}, "--profile"},
      {{"--lang", ""}, "--lang"},
      {{"--replay", "/no/such/recording"}, "--replay"},
      {{"--tuning", "/no/such/tuning.json"}, "--tuning"},
      {{"--speedy"}, "--speedy"},
      {{"stray"}, "stray"},
  };
  for (const Case& c : cases) {
    // Puts the arguments into any failure message, since all cases share the same checks. The size
    // is tested because some cases have a single word.
    SCOPED_TRACE(c.args.front() + (c.args.size() > 1 ? " " + c.args[1] : ""));
    const Parsed p = Parse(c.args);
    EXPECT_FALSE(p.ok);
    EXPECT_NE(p.error.find(c.named), std::string::npos) << p.error;
  }
}

TEST(CommandLine, RecordingOverTheReplayedFileIsRefused) {
  // The file exists, so --replay alone would be accepted and the refusal can only come from the
  // pair.
  const std::string file = kContent + "/physics/layers.json";
  const Parsed p = Parse({"--replay", file, "--record", file});
  EXPECT_FALSE(p.ok);
  EXPECT_EQ(p.error, "--record and --replay name the same file");
}

TEST(CommandLine, HelpListsEverySwitch) {
  EXPECT_TRUE(Parse({"--help"}).options.help);
  EXPECT_TRUE(Parse({"-h"}).options.help);
  const std::string usage = Usage();
  // The list is kept by hand: a new switch has to be added here too, or its absence from the usage
  // text goes unnoticed.
  for (const char* name : {"--headless", "--autoplay", "--seed", "--speed", "--frames", "--record", "--replay",
                           "--screenshot", "--at", "--position-log", "--pool-log", "--scene", "--chapter", "--tuning",
                           "--content", "--profile", "--videos", "--lang", "--check-content", "--threads", "--help"})
    EXPECT_NE(usage.find(name), std::string::npos) << name;
}

TEST(CommandLine, OnlyTheChaptersTheContentHoldsCanBePlayed) {
  // The limit is read from the content, so adding chapters does not break the test. With 3
  // chapters, 3 is accepted and 4 is refused with "--chapter 4: the content has chapters 1 to 3".
  const int chapters = GameContent(kContent).ChapterCount();
  ASSERT_GE(chapters, 3);
  ProgramOptions options;
  std::string error;
  options.chapter = chapters;
  EXPECT_TRUE(CheckChapter(options, chapters, error));
  options.chapter = chapters + 1;
  EXPECT_FALSE(CheckChapter(options, chapters, error));
  EXPECT_EQ(error, "--chapter " + std::to_string(chapters + 1) + ": the content has chapters 1 to " +
                       std::to_string(chapters));
}

}  // namespace
}  // namespace swarmbreak
