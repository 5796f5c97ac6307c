/*
 * Installs itself as the log hook when constructed and puts the earlier hook back when destroyed,
 * so nested instances must end in the reverse order of their creation.
 */
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace engine::testing {

// Collects log lines with their level while it lives.
class LevelLog {
 public:
  LevelLog() {
    previous_ = Log::SetHook([this](LogLevel level, std::string_view line) { lines_.emplace_back(level, line); });
  }
  ~LevelLog() { Log::SetHook(std::move(previous_)); }
  // The hook holds this object's address and previous_ may be restored only once, so copying is
  // ruled out.
  LevelLog(const LevelLog&) = delete;
  LevelLog& operator=(const LevelLog&) = delete;

  int Count(LogLevel level) const {
    int n = 0;
    for (const auto& line : lines_) n += line.first == level ? 1 : 0;
    return n;
  }
  const std::vector<std::pair<LogLevel, std::string>>& Lines() const { return lines_; }

 private:
  std::vector<std::pair<LogLevel, std::string>> lines_;
  Log::Hook previous_;
};

}  // namespace engine::testing
