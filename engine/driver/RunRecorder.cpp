/*
 * Writes a run as text: four header lines, then an F line for each frame, followed by its E lines
 * and C lines. Lines land in the order of the calls, and the replay depends on that order. With no
 * recording open the writers do nothing, so callers need not check.
 */
#include "engine/driver/RunRecorder.h"

#include <cinttypes>

#include "engine/core/Log.h"
#include "engine/driver/RunFormat.h"

namespace engine {

RunRecorder::~RunRecorder() { Close(); }

bool RunRecorder::Open(const std::string& path, uint64_t seed, double speed,
                       const std::vector<std::string>& assists) {
  Close();
  file_ = std::fopen(path.c_str(), "w");
  if (!file_) {
    Log::Error("Cannot write the recording: " + path);
    return false;
  }
  std::fprintf(file_, "%s\nseed %" PRIu64 "\nspeed %a\nassists", RunFormat::kHeader, seed, speed);
  // The reader splits this line on whitespace, so a name must not contain any.
  for (const std::string& assist : assists) std::fprintf(file_, " %s", assist.c_str());
  std::fputc('\n', file_);
  return true;
}

void RunRecorder::Frame(double realSeconds) {
  if (file_) std::fprintf(file_, "F %a\n", realSeconds);
}

void RunRecorder::Event(const InputEvent& e) {
  if (file_)
    std::fprintf(file_, "E %d %a %a %d\n", static_cast<int>(e.type), static_cast<double>(e.x),
                 static_cast<double>(e.y), e.key);
}

void RunRecorder::ClockRead(int64_t value) {
  if (file_) std::fprintf(file_, "C %" PRId64 "\n", value);
}

void RunRecorder::Close() {
  if (file_) std::fclose(file_);
  file_ = nullptr;
}

}  // namespace engine
