/*
 * Sends each log line to one place: the installed hook if there is one, otherwise stderr. The
 * level shortcuts all go through Write, and the hook and the quiet flag are shared by the whole
 * program. A LogCapture swaps in its own hook and puts the earlier one back when destroyed, so
 * nested captures must end in reverse order.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace engine {
namespace {
Log::Hook& CurrentHook() {
  static Log::Hook hook;
  return hook;
}
bool& Quiet() {
  static bool quiet = false;
  return quiet;
}
const char* LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "?";
}
}  // namespace

void Log::Info(std::string_view message) { Write(LogLevel::Info, message); }
void Log::Warning(std::string_view message) { Write(LogLevel::Warning, message); }
void Log::Error(std::string_view message) { Write(LogLevel::Error, message); }

void Log::Write(LogLevel level, std::string_view message) {
  if (auto& hook = CurrentHook()) {
    hook(level, message);
    return;
  }
  // Tested after the hook, so a capture still receives Info lines in quiet mode.
  if (level == LogLevel::Info && Quiet()) return;
  // A string_view need not end in a null character, so its length goes along.
  std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(message.size()), message.data());
}

Log::Hook Log::SetHook(Hook hook) {
  Hook previous = std::move(CurrentHook());
  CurrentHook() = std::move(hook);
  return previous;
}

void Log::SetQuiet(bool quiet) { Quiet() = quiet; }

LogCapture::LogCapture() {
  previous_ = Log::SetHook([this](LogLevel, std::string_view line) { lines_.emplace_back(line); });
}

LogCapture::~LogCapture() { Log::SetHook(std::move(previous_)); }

bool LogCapture::Contains(std::string_view text) const { return Count(text) > 0; }

// Counts lines, not matches: a line holding the text twice adds one.
int LogCapture::Count(std::string_view text) const {
  int n = 0;
  for (const auto& line : lines_)
    if (line.find(text) != std::string::npos) ++n;
  return n;
}

}  // namespace engine
