#pragma once
#include <cstdint>
#include <string>

namespace engine {

// How the program was asked to run (see `swarmbreak --help`).
struct RunOptions {
  bool headless = false;
  uint64_t seed = 1;
  // Game time per real second.
  double speed = 1;
  // Stop after this many frames; negative: run until closed.
  long frames = -1;
  std::string recordPath;
  std::string replayPath;
  std::string screenshotPath;
  // Game seconds at which the screenshot is taken.
  double screenshotAt = 0;
  // The window's size at start, or the headless frame's, in pixels.
  int width = 450;
  int height = 900;
};

}  // namespace engine
