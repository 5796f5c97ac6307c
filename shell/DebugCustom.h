#pragma once
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>

namespace swarmbreak {

// The game's own debug messages. A shipped game keeps them to itself: the
// log calls show and store nothing. A failed assertion throws, so the
// operation that broke its promise stops where it did.
class DebugCustom {
 public:
  static void Log(std::string_view) {}
  // Every "{}" of the format takes the next argument.
  template <class... Args>
  static void LogFormat(std::string_view, const Args&...) {}
  static void LogError(std::string_view) {}
  static void LogWarning(std::string_view) {}
  template <class... Args>
  static void LogWarning(std::string_view, const Args&...) {}

  static void Assert(bool condition) {
    if (!condition) throw std::logic_error("Assertion failed");
  }
  template <class... Args>
  static void Assert(bool condition, std::string_view format, const Args&... args) {
    if (!condition) throw std::logic_error(Format(format, args...));
  }

 private:
  template <class... Args>
  static std::string Format(std::string_view format, const Args&... args) {
    std::ostringstream out;
    (Substitute(out, format, args), ...);
    out << format;
    return out.str();
  }
  // Writes the text up to the next "{}" and the argument in its place.
  template <class Arg>
  static void Substitute(std::ostringstream& out, std::string_view& format, const Arg& arg) {
    const size_t at = format.find("{}");
    if (at == std::string_view::npos) return;
    out << format.substr(0, at) << arg;
    format.remove_prefix(at + 2);
  }
};

}  // namespace swarmbreak
