#pragma once
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/input/InputEvent.h"

namespace engine {

// Writes everything that came from outside the game during a run: each
// frame's real elapsed time, the input events fed before it and the reads of
// the real-world clock made during it. One line per item, floats written
// exactly (hex), so a replay reproduces the run bit for bit.
class RunRecorder {
 public:
  RunRecorder() = default;
  ~RunRecorder();
  RunRecorder(const RunRecorder&) = delete;
  RunRecorder& operator=(const RunRecorder&) = delete;

  bool Open(const std::string& path, uint64_t seed, double speed, const std::vector<std::string>& assists);
  bool isOpen() const { return file_ != nullptr; }
  void Frame(double realSeconds);
  void Event(const InputEvent& event);
  void ClockRead(int64_t value);
  void Close();

 private:
  std::FILE* file_ = nullptr;
};

}  // namespace engine
