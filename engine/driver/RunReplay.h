#pragma once
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "engine/input/InputEvent.h"

namespace engine {

// Reads a recording back in the order it was written. Any difference between
// what the run asks for and what the recording holds next (a clock read the
// recording does not have, a frame that starts early) means the run has gone
// out of step: it is reported once and the replay stops.
class RunReplay {
 public:
  bool Open(const std::string& path);
  uint64_t seed() const { return seed_; }
  double speed() const { return speed_; }
  const std::vector<std::string>& assists() const { return assists_; }

  // The next frame's elapsed time and the events fed before it; false at the
  // end of the recording or once out of step.
  bool NextFrame(double& realSeconds, std::vector<InputEvent>& events);
  bool NextClockRead(int64_t& value);
  bool outOfStep() const { return outOfStep_; }

 private:
  bool ReadLine();
  bool ReadAssists(const std::string& line);
  void OutOfStep(const std::string& why);

  std::ifstream in_;
  std::string path_;
  std::string line_;
  bool haveLine_ = false;
  long lineNumber_ = 0;
  uint64_t seed_ = 0;
  double speed_ = 1;
  std::vector<std::string> assists_;
  bool outOfStep_ = false;
};

}  // namespace engine
