/*
 * Holds one line read ahead and checks it against what the run asks for next: an F line with its E
 * lines for a frame, a C line for a clock read. A mismatch sets outOfStep_, after which both
 * readers return false. Open has to succeed first, because it reads the header and the first line
 * ahead.
 */
#include "engine/driver/RunReplay.h"

#include <cinttypes>
#include <cstdio>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/driver/RunFormat.h"
#include "engine/driver/RunOptions.h"

namespace engine {

bool RunReplay::Open(const std::string& path) {
  path_ = path;
  in_.open(path);
  if (!in_) {
    Log::Error("Cannot read the recording: " + path);
    return false;
  }
  std::string header, seedLine, speedLine, assistsLine;
  std::getline(in_, header);
  std::getline(in_, seedLine);
  std::getline(in_, speedLine);
  std::getline(in_, assistsLine);
  lineNumber_ = 4;
  if (header != RunFormat::kHeader || std::sscanf(seedLine.c_str(), "seed %" SCNu64, &seed_) != 1 ||
      std::sscanf(speedLine.c_str(), "speed %la", &speed_) != 1 || !ReadAssists(assistsLine)) {
    Log::Error("Not a recording of this game: " + path);
    return false;
  }
  // A hand-edited or damaged header must not start a run that never ends.
  if (!RunOptions::PlayableSpeed(speed_)) {
    // The scan above matched "speed" and a number, so the line has at least six characters and
    // substr(6) cannot throw.
    Log::Error("The recording's speed " + speedLine.substr(6) + " cannot be played (above 0, at most " +
               std::to_string(static_cast<int>(RunOptions::kMaxSpeed)) + "): " + path);
    return false;
  }
  haveLine_ = ReadLine();
  return true;
}

bool RunReplay::ReadAssists(const std::string& line) {
  std::istringstream words(line);
  std::string word;
  // The word alone is valid and means a run without assists.
  if (!(words >> word) || word != "assists") return false;
  assists_.clear();
  while (words >> word) assists_.push_back(word);
  return true;
}

bool RunReplay::ReadLine() {
  if (!std::getline(in_, line_)) return false;
  ++lineNumber_;
  return true;
}

void RunReplay::OutOfStep(const std::string& why) {
  // Only the first reason is logged, since later mismatches would merely follow from it.
  if (!outOfStep_)
    Log::Error("Replay out of step at " + path_ + ":" + std::to_string(lineNumber_) + ": " + why);
  outOfStep_ = true;
}

bool RunReplay::NextFrame(double& realSeconds, std::vector<InputEvent>& events) {
  events.clear();
  // At a normal end of the recording this returns false with outOfStep_ still unset, which lets
  // callers tell the two apart.
  if (outOfStep_ || !haveLine_) return false;
  if (std::sscanf(line_.c_str(), "F %la", &realSeconds) != 1) {
    OutOfStep("the run read the clock fewer times than recorded");
    return false;
  }
  // The first line that is not an event stays in line_, ready for NextClockRead or the next frame.
  for (haveLine_ = ReadLine(); haveLine_ && line_.starts_with("E "); haveLine_ = ReadLine()) {
    int type = 0, key = 0;
    double x = 0, y = 0;
    // The type is range-checked before the cast below, so a damaged line cannot yield a value
    // outside the enum.
    if (std::sscanf(line_.c_str(), "E %d %la %la %d", &type, &x, &y, &key) != 4 || type < 0 ||
        type > static_cast<int>(InputEventType::ScreenSize)) {
      OutOfStep("unreadable event \"" + line_ + "\"");
      return false;
    }
    events.push_back({static_cast<InputEventType>(type), static_cast<float>(x), static_cast<float>(y), key});
  }
  return true;
}

bool RunReplay::NextClockRead(int64_t& value) {
  if (outOfStep_) return false;
  if (!haveLine_ || std::sscanf(line_.c_str(), "C %" SCNd64, &value) != 1) {
    OutOfStep("the run read the clock more times than recorded");
    return false;
  }
  haveLine_ = ReadLine();
  return true;
}

}  // namespace engine
