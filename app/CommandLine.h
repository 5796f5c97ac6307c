#pragma once
#include <optional>
#include <string>
#include <vector>

#include "common/SkillEnums.h"
#include "engine/driver/RunOptions.h"
#include "engine/platform/ScriptedRewardedVideo.h"

namespace swarmbreak {

// What the command line asked for.
struct ProgramOptions {
  engine::RunOptions run;
  bool autoplay = false;
  bool help = false;
  bool checkContent = false;
  // The frames per second on screen, for testers.
  bool fps = false;
  // Print the report of the profile's analytics events and exit.
  bool analyticsReport = false;
  // Loading, unless a chapter is named: then that battle at once.
  std::string scene;
  // The campaign chapter the battle plays (1-based).
  int chapter = 1;
  // End the program after this many runs; 0: a headless run ends with its
  // first battle, a window stays open.
  int runs = 0;
  std::string contentRoot = SWARMBREAK_CONTENT_DIR;
  // A tuning record to play with instead of the content's.
  std::string tuningFile;
  // One checksum of every position per frame, to compare runs.
  std::string positionLogPath;
  // Every game second, the size of each pool, to watch a long run for growth.
  std::string poolLogPath;
  // Every game second and every event of the run, for the balance report.
  std::string runLogPath;
  // The folder the balance report is drawn into; empty: play the game.
  std::string balanceReportDir;
  // The hero presets the balance report plays (none: every one).
  std::vector<std::string> presets;
  // The folder of the profile database; empty: the platform's data folder.
  std::string profileFolder;
  // Every rewarded video goes this way; none: the desktop's count-down video.
  std::optional<engine::VideoOutcome> videos;
  // The texts' language; empty: the system's.
  std::string language;
  // The screen's top and bottom insets a phone keeps clear (notch, home bar), in pixels.
  float safeAreaTop = 0, safeAreaBottom = 0;
  // Skills the hero starts every battle with, at their top level.
  std::vector<SkillName> skills;
  // Worker threads the physics shares its step with. None by default: the
  // battle's physics measured no faster on more threads, only hungrier.
  int threads = 0;
};

// The switches and what each one does, as `--help` prints them.
std::string Usage();

// False, with the reason in `error`, for an unknown switch or a bad value.
// `--help` sets `options.help` and reads no further.
bool ParseCommandLine(int argc, char** argv, ProgramOptions& options, std::string& error);

// The chapter exists only once the content is known: false, with the reason
// in `error`, when the content has no chapter of that number.
bool CheckChapter(const ProgramOptions& options, int chapterCount, std::string& error);

}  // namespace swarmbreak
