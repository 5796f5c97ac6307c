/*
 * Binds every switch to a field of ProgramOptions and lets CLI11 do the parsing. Validators check
 * each value's text first, and some rewrite it into a plain form, before it is converted and
 * stored or passed to a callback. Rules that involve two switches, and the default scene, wait
 * until the whole line is parsed. The chapter's upper limit is checked by a separate call, made
 * once the content's chapter count is known. The parser keeps references into the options, so they
 * have to outlive it.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>
#include <vector>

#include <CLI/CLI.hpp>

namespace swarmbreak {
namespace {

// A decimal whole number from `min` to `max`. The text is checked with the
// target type itself, so nothing wraps past the type's limits, a count takes
// no sign and "010" is ten, not eight.
template <typename T>
CLI::Validator WholeNumber(T min, T max = std::numeric_limits<T>::max()) {
  // The type's own maximum stands for "no upper limit", so WholeNumber<int>(1) reads "at least 1"
  // and WholeNumber<int>(0, 8) reads "from 0 to 8".
  const std::string range = max == std::numeric_limits<T>::max() ? "at least " + std::to_string(min)
                                                                 : "from " + std::to_string(min) + " to " + std::to_string(max);
  return CLI::Validator(
      [min, max, range](std::string& text) -> std::string {
        T value{};
        const char* end = text.data() + text.size();
        const auto [stop, error] = std::from_chars(text.data(), end, value);
        // from_chars stops at the first character it cannot use, so "12a" parses as 12 and only
        // the stop != end test refuses it. A value too large for T comes back as an error and not
        // as a wrapped number.
        if (text.empty() || error != std::errc() || stop != end || value < min || value > max)
          return "'" + text + "': expected a whole number, " + range;
        // The rewritten text is what CLI11 converts next: "010" was read as 10 and goes on as
        // "10", with no leading zero left to suggest octal.
        text = std::to_string(value);
        return {};
      },
      range);
}

// A finite decimal number at least `min` (or above it, when `minAllowed` is
// false) and at most `max`; infinities and not-a-number are refused.
CLI::Validator Number(double min, bool minAllowed, double max) {
  // The limits are worded once here, for both the error message and the help text; an infinite
  // maximum is left out.
  const std::string range = std::string(minAllowed ? "at least " : "above ") + CLI::detail::to_string(min) +
                            (std::isfinite(max) ? ", at most " + CLI::detail::to_string(max) : "");
  return CLI::Validator(
      [=](std::string& text) -> std::string {
        double value = 0;
        const char* end = text.data() + text.size();
        const auto [stop, error] = std::from_chars(text.data(), end, value);
        // from_chars accepts "inf" and "nan" as numbers, and an infinite max would let "inf"
        // through the comparison, so the finite test is needed too. With min 0, "0" passes for
        // --at but not for --speed, which excludes its minimum.
        const bool inRange = std::isfinite(value) && (minAllowed ? value >= min : value > min) && value <= max;
        if (text.empty() || error != std::errc() || stop != end || !inRange)
          return "'" + text + "': expected a number " + range;
        // Handed on in the shortest form that reads back as the same double.
        char exact[32];
        // to_chars writes no terminator, so the end pointer it returns sets the length. The
        // shortest form of a double takes at most 24 characters, which fits the 32.
        text.assign(exact, std::to_chars(exact, exact + sizeof exact, value).ptr);
        return {};
      },
      range);
}

// A CLI11 validator answers with an error message, and an empty answer means the value is
// accepted.
const CLI::Validator kNotEmpty(
    [](std::string& text) -> std::string { return text.empty() ? "must not be empty" : ""; }, "", "not empty");

// The description is set on a copy, which leaves the library's shared ExistingFile as it was.
const CLI::Validator kExistingFile = CLI::Validator(CLI::ExistingFile).description("existing");

// The short names of the command line, or the platform's own.
std::optional<engine::VideoOutcome> VideoOutcomeNamed(std::string_view name) {
  // Only these two names are handled here; "earn", "fail" and the long forms "no-fill" and
  // "close-early" go on to the platform's own lookup.
  if (name == "nofill") return engine::VideoOutcome::NoFill;
  if (name == "close") return engine::VideoOutcome::CloseEarly;
  return engine::ScriptedRewardedVideo::OutcomeNamed(name);
}

// Two whole numbers of pixels apart by `separator` ("450x900", "44,34"),
// each from `min` to `max`.
template <typename T>
bool PixelPair(std::string_view text, char separator, T& first, T& second, int min = 0, int max = 8192) {
  // The split is at the first separator. In "1x2x3" the right part is "2x3", whose parse stops at
  // the second x, so the pair is refused.
  const size_t at = text.find(separator);
  if (at == std::string_view::npos) return false;
  // Both halves are parsed as int even when T is float, so "44.5,34" is refused and not rounded.
  int a = 0, b = 0;
  const std::string_view left = text.substr(0, at), right = text.substr(at + 1);
  const auto [endA, errorA] = std::from_chars(left.data(), left.data() + left.size(), a);
  const auto [endB, errorB] = std::from_chars(right.data(), right.data() + right.size(), b);
  if (left.empty() || right.empty() || errorA != std::errc() || errorB != std::errc() ||
      endA != left.data() + left.size() || endB != right.data() + right.size() || a < min || b < min || a > max ||
      b > max)
    return false;
  // The outputs are written only after both halves have passed, so a refused text leaves the
  // caller's values alone.
  first = static_cast<T>(a);
  second = static_cast<T>(b);
  return true;
}

CLI::Validator PixelPairCheck(char separator, int min, int max) {
  const std::string shape = separator == 'x' ? "WxH" : "T,B";
  const std::string range = "two whole numbers " + shape + ", each from " + std::to_string(min) + " to " +
                            std::to_string(max);
  return CLI::Validator(
      [=](std::string& text) -> std::string {
        // The numbers parsed here are thrown away: the check only judges the text, and the
        // switch's callback parses it again to store the result.
        int first = 0, second = 0;
        return PixelPair(text, separator, first, second, min, max) ? "" : "'" + text + "': expected " + range;
      },
      range);
}

// Every switch, once, with its type, its range and its help text.
void DeclareSwitches(CLI::App& app, ProgramOptions& o) {
  // The callback for --size captures this reference, which refers to the options themselves and so
  // stays valid after this function returns.
  engine::RunOptions& run = o.run;
  app.add_flag("--headless", run.headless, "no window; fixed 1/60 s frames, as fast as possible");
  app.add_flag("--autoplay", o.autoplay, "a bot holds the joystick");
  // The type is unsigned, so "-1" is refused and cannot turn into a huge seed.
  app.add_option("--seed", run.seed, "seed of the game's random numbers (default 1)")
      ->transform(WholeNumber<uint64_t>(0))
      ->type_name("N");
  app.add_option("--speed", run.speed, "game time per real second (default 1)")
      ->transform(Number(0, false, engine::RunOptions::kMaxSpeed))
      ->type_name("X");
  app.add_option("--frames", run.frames, "stop after N frames")->transform(WholeNumber<long>(0))->type_name("N");
  app.add_option("--record", run.recordPath, "write every outside input of the run to FILE")
      ->type_name("FILE");
  app.add_option("--replay", run.replayPath, "play a recorded run back (its seed, speed and assists win)")
      ->check(kExistingFile)
      ->type_name("FILE");
  app.add_option("--screenshot", run.screenshotPath, "write a PNG of the screen at the game time --at")
      ->type_name("FILE");
  app.add_option("--at", run.screenshotAt, "game seconds of the screenshot (default 0); headless runs then stop")
      ->transform(Number(0, true, std::numeric_limits<double>::infinity()))
      ->type_name("SECONDS");
  app.add_option("--position-log", o.positionLogPath, "write a checksum of all positions every frame")
      ->type_name("FILE");
  app.add_option("--pool-log", o.poolLogPath, "write the size of every pool each second of game time")
      ->type_name("FILE");
  // The field stays empty when the switch is absent, which is how ParseCommandLine knows to choose
  // the starting scene itself.
  app.add_option("--scene", o.scene, "the scene to start in (default Loading, or GamePlay with --chapter)")
      ->check(CLI::IsMember({"Loading", "Home", "GamePlay", "Showcase", "TestArena", "InterfaceDemo"}))
      ->type_name("NAME");
  // ParseCommandLine counts the uses of this switch and does not look at its value, so "--chapter
  // 1" starts a battle although 1 is also the default. The upper limit is left to CheckChapter.
  app.add_option("--chapter", o.chapter, "start a battle on this campaign chapter at once (default 1)")
      ->transform(WholeNumber<int>(1))
      ->type_name("N");
  app.add_option("--runs", o.runs, "end the program after N runs (headless default 1)")
      ->transform(WholeNumber<int>(1))
      ->type_name("N");
  // The callback ignores PixelPair's result because the check runs first, and its range of 100 to
  // 8192 lies inside PixelPair's default of 0 to 8192.
  app.add_option_function<std::string>(
         "--size", [&run](const std::string& text) { PixelPair(text, 'x', run.width, run.height); },
         "the window's size, or the headless frame's (default 450x900)")
      ->check(PixelPairCheck('x', 100, 8192))
      ->type_name("WxH");
  app.add_option_function<std::string>(
         "--safe-area", [&o](const std::string& text) { PixelPair(text, ',', o.safeAreaTop, o.safeAreaBottom); },
         "pixels a phone's notch and home bar keep clear at the top and bottom")
      ->check(PixelPairCheck(',', 0, 8192))
      ->type_name("T,B");
  app.add_option("--tuning", o.tuningFile, "a tuning record to play with instead of the content's")
      ->check(kExistingFile)
      ->type_name("FILE");
  app.add_option("--content", o.contentRoot, "the content folder (default: the source tree's)")
      ->type_name("DIR");
  app.add_option("--profile", o.profileFolder, "the folder of the saved profile (default: the user's data folder)")
      ->check(kNotEmpty)
      ->type_name("DIR");
  // The list has to match what VideoOutcomeNamed understands. A name added only here would pass
  // the check and still leave the outcome unset.
  app.add_option_function<std::string>(
         "--videos", [&o](const std::string& name) { o.videos = VideoOutcomeNamed(name); },
         "every rewarded video goes one way (default: the desktop's count-down video)")
      ->check(CLI::IsMember({"earn", "nofill", "fail", "close", "no-fill", "close-early"}))
      ->type_name("OUTCOME");
  app.add_option("--lang", o.language, "the language of the texts: en or vi (default: the system's)")
      ->check(kNotEmpty)
      ->type_name("CODE");
  app.add_option_function<std::vector<std::string>>(
         "--skill",
         [&o](const std::vector<std::string>& names) {
           // The names have passed the check below by now; the parse is repeated because the
           // callback receives text and not the enum value.
           for (const std::string& name : names)
             if (SkillName skill{}; TryParse(std::string_view(name), skill)) o.skills.push_back(skill);
         },
         "start the battle with this skill at its top level (repeatable)")
      ->check(CLI::Validator(
          [](std::string& name) -> std::string {
            // NONE parses as a skill name but is no skill to start with, so it is refused by hand.
            SkillName skill{};
            return TryParse(std::string_view(name), skill) && skill != SkillName::NONE ? "" : "'" + name + "': no such skill";
          },
          "a skill's name"))
      ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll)
      ->type_name("NAME");
  app.add_option("--run-log", o.runLogPath, "write the run's field and hero each game second, and its events")
      ->type_name("FILE");
  app.add_option("--balance-report", o.balanceReportDir,
                 "play many headless autoplay runs per chapter, draw the report in DIR")
      ->check(kNotEmpty)
      ->type_name("DIR");
  // TakeAll overrides the parser's keep-the-last policy, so "--preset new --preset strong" keeps
  // both. The list stays empty when the switch is absent, and that stands for every preset.
  app.add_option("--preset", o.presets,
                 "a hero the balance report plays: new, common-kit, rare-kit or strong (default: all)")
      ->check(CLI::IsMember({"new", "common-kit", "rare-kit", "strong"}))
      ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll)
      ->type_name("NAME");
  app.add_flag("--check-content", o.checkContent, "load every authored file, list every fault, exit 1 on any");
  app.add_flag("--fps", o.fps, "show the frames per second in the top left corner");
  app.add_option("--threads", o.threads,
                 "worker threads the physics shares its step with (default 0: all on the game's thread)")
      ->transform(WholeNumber<int>(0, 8))
      ->type_name("N");
  app.add_flag("--analytics-report", o.analyticsReport,
               "print what the profile's stored events say: runs, deaths, skills, purchases");
}

// The parser with every switch bound to `options`.
std::unique_ptr<CLI::App> MakeParser(ProgramOptions& options) {
  auto app = std::make_unique<CLI::App>("Swarmbreak: survive the swarm with one thumb.", "swarmbreak");
  // A switch given twice keeps its last value, as shell scripts that add to
  // a command line expect.
  app->option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
  app->set_help_flag("-h,--help", "this text");
  // An option copies the parser's defaults at the moment it is added, so the repeat policy has to
  // be in place before this call.
  DeclareSwitches(*app, options);
  return app;
}

}  // namespace

std::string Usage() {
  // The parser needs something to bind to even when it only prints help, so it gets an options
  // object that is dropped afterwards.
  ProgramOptions defaults;
  return MakeParser(defaults)->help();
}

bool ParseCommandLine(int argc, char** argv, ProgramOptions& options, std::string& error) {
  auto app = MakeParser(options);
  try {
    // CallForHelp derives from ParseError, so its handler has to come first or --help would be
    // reported as a failure. It returns before the checks on combined switches, so help is shown
    // whatever else was asked.
    app->parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    options.help = true;
    return true;
  } catch (const CLI::ParseError& e) {
    error = e.what();
    return false;
  }
  // Recording would overwrite the file being replayed. The emptiness test is needed because two
  // unset paths are equal as well.
  if (!options.run.recordPath.empty() && options.run.recordPath == options.run.replayPath) {
    error = "--record and --replay name the same file";
    return false;
  }
  // Tested after parsing because --safe-area and --size can come in either order. At a height of
  // 900, "44,34" leaves 822 pixels, while "450,450" leaves none and is refused.
  if (options.safeAreaTop + options.safeAreaBottom >= options.run.height) {
    error = "--safe-area leaves no screen between the notch and the home bar";
    return false;
  }
  // A battle asked for by its chapter starts at once; anything else starts
  // where a player does.
  if (options.scene.empty()) options.scene = app->count("--chapter") ? "GamePlay" : "Loading";
  return true;
}

// Only the upper limit is tested, as the switch already refuses numbers below 1. Chapter 7 of 5
// gives "--chapter 7: the content has chapters 1 to 5". With a count of 0 even the default chapter
// fails, and the message says "no chapters".
bool CheckChapter(const ProgramOptions& options, int chapterCount, std::string& error) {
  if (options.chapter <= chapterCount) return true;
  error = "--chapter " + std::to_string(options.chapter) + ": the content has " +
          (chapterCount > 0 ? "chapters 1 to " + std::to_string(chapterCount) : "no chapters");
  return false;
}

}  // namespace swarmbreak
