#include "app/CommandLine.h"

#include <cerrno>
#include <cstdlib>
#include <string_view>

namespace swarmbreak {

const char* const kUsage =
    "usage: swarmbreak [switches]\n"
    "  --headless            no window; fixed 1/60 s frames, as fast as possible\n"
    "  --autoplay            a bot holds the joystick\n"
    "  --seed N              seed of the game's random numbers (default 1)\n"
    "  --speed X             game time per real second (default 1)\n"
    "  --frames N            stop after N frames\n"
    "  --record FILE         write every outside input of the run to FILE\n"
    "  --replay FILE         play a recorded run back (its seed and speed win)\n"
    "  --screenshot FILE     write a PNG of the screen ...\n"
    "  --at SECONDS          ... at this game time (default 0); headless runs then stop\n"
    "  --position-log FILE   write a checksum of all positions every frame\n"
    "  --pool-log FILE       write the size of every pool each second of game time\n"
    "  --run-log FILE        write the run's field and hero each game second, and its events\n"
    "  --balance-report DIR  play many headless autoplay runs per chapter, draw the report in DIR\n"
    "  --preset NAME         the hero the balance report plays: new (default)\n"
    "  --scene NAME          GamePlay (default), Home, Showcase, TestArena or InterfaceDemo\n"
    "  --chapter N           the campaign chapter the battle plays (default 1)\n"
    "  --tuning FILE         a tuning record to play with instead of the content's\n"
    "  --content DIR         the content folder (default: the source tree's)\n"
    "  --profile DIR         the folder of the saved profile (default: the user's data folder)\n"
    "  --videos OUTCOME      every rewarded video goes one way: earn, nofill, fail or close\n"
    "  --size WxH            the window's size, or the headless frame's (default 450x900)\n"
    "  --safe-area T,B       pixels a phone's notch and home bar keep clear at the top and bottom\n"
    "  --lang CODE           the language of the texts: en or vi (default: the system's)\n"
    "  --check-content       load every authored file, list every fault, exit 1 on any\n"
    "  --help                this text\n";

namespace {

bool ParseNumber(std::string_view text, double& out) {
  std::string s(text);
  char* end = nullptr;
  errno = 0;
  out = std::strtod(s.c_str(), &end);
  return !s.empty() && end && *end == '\0' && errno == 0;
}

bool ParseCount(std::string_view text, long long& out) {
  std::string s(text);
  char* end = nullptr;
  errno = 0;
  out = std::strtoll(s.c_str(), &end, 10);
  return !s.empty() && end && *end == '\0' && errno == 0 && out >= 0;
}

// The short names of the command line, or the platform's own.
std::optional<engine::VideoOutcome> VideoOutcomeNamed(std::string_view name) {
  if (name == "nofill") return engine::VideoOutcome::NoFill;
  if (name == "close") return engine::VideoOutcome::CloseEarly;
  return engine::ScriptedRewardedVideo::OutcomeNamed(name);
}

// Two whole numbers of pixels apart by `separator`: "450x900", "44,34".
bool ParsePair(std::string_view text, char separator, long long& first, long long& second) {
  const size_t at = text.find(separator);
  return at != std::string_view::npos && ParseCount(text.substr(0, at), first) &&
         ParseCount(text.substr(at + 1), second);
}

}  // namespace

bool ParseCommandLine(int argc, char** argv, ProgramOptions& options, std::string& error) {
  engine::RunOptions& run = options.run;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    auto value = [&](std::string_view& out) {
      if (i + 1 >= argc) return false;
      out = argv[++i];
      return true;
    };
    std::string_view v;
    double number = 0;
    long long count = 0, other = 0;
    if (arg == "--headless") {
      run.headless = true;
    } else if (arg == "--check-content") {
      options.checkContent = true;
    } else if (arg == "--chapter" && value(v) && ParseCount(v, count) && count >= 1) {
      options.chapter = static_cast<int>(count);
    } else if (arg == "--scene" && value(v)) {
      options.scene = v;
    } else if (arg == "--tuning" && value(v)) {
      options.tuningFile = v;
    } else if (arg == "--content" && value(v)) {
      options.contentRoot = v;
    } else if (arg == "--autoplay") {
      options.autoplay = true;
    } else if (arg == "--help" || arg == "-h") {
      options.help = true;
    } else if (arg == "--seed" && value(v) && ParseCount(v, count)) {
      run.seed = static_cast<uint64_t>(count);
    } else if (arg == "--speed" && value(v) && ParseNumber(v, number) && number > 0) {
      run.speed = number;
    } else if (arg == "--frames" && value(v) && ParseCount(v, count)) {
      run.frames = static_cast<long>(count);
    } else if (arg == "--at" && value(v) && ParseNumber(v, number) && number >= 0) {
      run.screenshotAt = number;
    } else if (arg == "--record" && value(v)) {
      run.recordPath = v;
    } else if (arg == "--replay" && value(v)) {
      run.replayPath = v;
    } else if (arg == "--screenshot" && value(v)) {
      run.screenshotPath = v;
    } else if (arg == "--position-log" && value(v)) {
      options.positionLogPath = v;
    } else if (arg == "--pool-log" && value(v)) {
      options.poolLogPath = v;
    } else if (arg == "--run-log" && value(v)) {
      options.runLogPath = v;
    } else if (arg == "--balance-report" && value(v) && !v.empty()) {
      options.balanceReportDir = v;
    } else if (arg == "--preset" && value(v) && v == "new") {
      options.presets.emplace_back(v);
    } else if (arg == "--profile" && value(v) && !v.empty()) {
      options.profileFolder = v;
    } else if (arg == "--videos" && value(v) && VideoOutcomeNamed(v)) {
      options.videos = VideoOutcomeNamed(v);
    } else if (arg == "--size" && value(v) && ParsePair(v, 'x', count, other) && count >= 100 && other >= 100 &&
               count <= 8192 && other <= 8192) {
      run.width = static_cast<int>(count);
      run.height = static_cast<int>(other);
    } else if (arg == "--safe-area" && value(v) && ParsePair(v, ',', count, other)) {
      options.safeAreaTop = static_cast<float>(count);
      options.safeAreaBottom = static_cast<float>(other);
    } else if (arg == "--lang" && value(v) && !v.empty()) {
      options.language = v;
    } else {
      error = "bad or unknown switch: " + std::string(arg) + (v.empty() ? "" : " " + std::string(v));
      return false;
    }
  }
  if (options.safeAreaTop + options.safeAreaBottom >= run.height) {
    error = "--safe-area leaves no screen between the notch and the home bar";
    return false;
  }
  if (!run.recordPath.empty() && run.recordPath == run.replayPath) {
    error = "--record and --replay name the same file";
    return false;
  }
  return true;
}

}  // namespace swarmbreak
