#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

// The game's one log. Lines go to stderr unless a capture hook is installed;
// tests install one to assert the game's fixed messages.
class Log {
 public:
  using Hook = std::function<void(LogLevel, std::string_view)>;

  static void Info(std::string_view message);
  static void Warning(std::string_view message);
  static void Error(std::string_view message);
  static void Write(LogLevel level, std::string_view message);

  // Replaces the output; returns the previous hook so a scope can restore it.
  static Hook SetHook(Hook hook);
  // Silences Info lines on stderr (headless runs at high speed).
  static void SetQuiet(bool quiet);
};

// Collects every line written while it lives; restores the previous hook after.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  bool Contains(std::string_view text) const;
  int Count(std::string_view text) const;
  const std::vector<std::string>& Lines() const { return lines_; }
  void Clear() { lines_.clear(); }

 private:
  std::vector<std::string> lines_;
  Log::Hook previous_;
};

}  // namespace engine
