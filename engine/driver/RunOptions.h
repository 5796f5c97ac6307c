#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// How the program was asked to run (see `swarmbreak --help`).
struct RunOptions {
  // Above this a tick of real time would have to play more frames than the
  // machine can in that tick, and the run would never keep up or end.
  static constexpr double kMaxSpeed = 64;
  // Above 0, at most kMaxSpeed; never infinite or not-a-number.
  static bool PlayableSpeed(double speed) { return speed > 0 && speed <= kMaxSpeed; }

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
  // The helpers, named by the game, that play parts of the run without any
  // input event: a recording keeps them, and its replay has the recorded ones.
  std::vector<std::string> assists;
};

}  // namespace engine
