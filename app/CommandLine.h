#pragma once
#include <string>

#include "engine/driver/RunOptions.h"

namespace swarmbreak {

// What the command line asked for.
struct ProgramOptions {
  engine::RunOptions run;
  bool autoplay = false;
  bool help = false;
  bool checkContent = false;
  std::string scene = "Showcase";
  std::string contentRoot = SWARMBREAK_CONTENT_DIR;
  // One checksum of every position per frame, to compare runs.
  std::string positionLogPath;
};

extern const char* const kUsage;

// False, with the reason in `error`, for an unknown switch or a bad value.
bool ParseCommandLine(int argc, char** argv, ProgramOptions& options, std::string& error);

}  // namespace swarmbreak
