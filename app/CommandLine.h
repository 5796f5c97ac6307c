#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/driver/RunOptions.h"
#include "engine/platform/ScriptedRewardedVideo.h"

namespace swarmbreak {

// What the command line asked for.
struct ProgramOptions {
  engine::RunOptions run;
  bool autoplay = false;
  bool help = false;
  bool checkContent = false;
  std::string scene = "GamePlay";
  // The campaign chapter the battle plays (1-based).
  int chapter = 1;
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
  // The hero presets the balance report plays (none: the new player's).
  std::vector<std::string> presets;
  // The folder of the profile database; empty: the platform's data folder.
  std::string profileFolder;
  // Every rewarded video goes this way; none: the desktop's count-down video.
  std::optional<engine::VideoOutcome> videos;
  // The texts' language; empty: the system's.
  std::string language;
  // The screen's top and bottom insets a phone keeps clear (notch, home bar), in pixels.
  float safeAreaTop = 0, safeAreaBottom = 0;
};

extern const char* const kUsage;

// False, with the reason in `error`, for an unknown switch or a bad value.
bool ParseCommandLine(int argc, char** argv, ProgramOptions& options, std::string& error);

}  // namespace swarmbreak
