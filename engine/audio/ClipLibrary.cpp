/*
 * Fills the library from JSON files: Load gathers the paths, LoadFile parses each one and hands it
 * to Synthesize, and the clip is stored in clips_. A DescriptionError is caught in LoadFile and
 * becomes a log entry and a false result, so one bad description does not stop the rest. On a name
 * clash LoadFile keeps the clip already held, while Add replaces it. Find returns a pointer into
 * clips_, which adding another clip may invalidate.
 */
#include "engine/audio/ClipLibrary.h"

#include <algorithm>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/audio/ClipDescriptionReader.h"
#include "engine/audio/ClipSynthesizer.h"
#include "engine/audio/DescriptionError.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
void ReportSkipped(const std::filesystem::path& file, const std::string& field, const std::string& reason) {
  Log::Error("Sound clip skipped: " + file.string() + ": field " + field + ": " + reason);
}

// Throws instead of logging, because the file's path, which the log entry needs, is known to
// LoadFile and not here.
AudioClip Synthesize(const nlohmann::json& description, const std::string& name, int sampleRate) {
  ClipSynthesizer synthesizer(sampleRate);
  if (!description.is_object() || !description.contains("kind") || !description["kind"].is_string())
    throw DescriptionError("kind", "missing (\"effect\" or \"music\")");
  const std::string kind = description["kind"].get<std::string>();
  if (kind == "effect") return synthesizer.Effect(name, ClipDescriptionReader::Effect(description));
  if (kind == "music") return synthesizer.Music(name, ClipDescriptionReader::Music(description));
  throw DescriptionError("kind", "unknown kind '" + kind + "' (\"effect\" or \"music\")");
}
}  // namespace

ClipLibrary ClipLibrary::Load(const std::filesystem::path& folder, int sampleRate) {
  ClipLibrary library;
  std::error_code error;
  std::vector<std::filesystem::path> files;
  // Opening and advancing report to the error code instead of throwing. An error ends the walk,
  // and the files found up to then are still loaded.
  for (std::filesystem::recursive_directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
    if (it->is_regular_file() && it->path().extension() == ".json") files.push_back(it->path());
  if (error) Log::Error("Sound folder unreadable: " + folder.string() + ": " + error.message());
  // Directory order is unspecified, so sorting settles which of two equal names is kept:
  // a/hit.json is loaded and b/hit.json is then skipped.
  std::sort(files.begin(), files.end());
  for (const auto& file : files) library.LoadFile(file, sampleRate);
  return library;
}

void ClipLibrary::LoadFolder(const std::filesystem::path& folder, int sampleRate) {
  // Going through a separate library keeps both rules: a duplicate within the folder is skipped,
  // and a clip already held here is replaced.
  for (AudioClip& clip : Load(folder, sampleRate).clips_) Add(std::move(clip));
}

bool ClipLibrary::LoadFile(const std::filesystem::path& file, int sampleRate) {
  const std::string name = file.stem().string();
  if (Find(name) != nullptr) {
    ReportSkipped(file, "(file)", "another clip is already named '" + name + "'");
    return false;
  }
  std::ifstream stream(file);
  if (!stream) {
    ReportSkipped(file, "(file)", "cannot be read");
    return false;
  }
  // The last argument turns parse exceptions off, so bad JSON comes back as a discarded value.
  nlohmann::json description = nlohmann::json::parse(stream, nullptr, false);
  if (description.is_discarded()) {
    ReportSkipped(file, "(file)", "not valid JSON");
    return false;
  }
  try {
    clips_.push_back(Synthesize(description, name, sampleRate));
    return true;
  } catch (const DescriptionError& bad) {
    ReportSkipped(file, bad.Field(), bad.what());
    return false;
  }
}

void ClipLibrary::Add(AudioClip clip) {
  int same = IndexOf(clip.name);
  // Replacing in place keeps the clip's position, so an index obtained earlier from IndexOf still
  // means the same name.
  if (same >= 0) clips_[same] = std::move(clip);
  else clips_.push_back(std::move(clip));
}

const AudioClip* ClipLibrary::Find(std::string_view name) const {
  int index = IndexOf(name);
  return index < 0 ? nullptr : &clips_[index];
}

int ClipLibrary::IndexOf(std::string_view name) const {
  for (size_t i = 0; i < clips_.size(); ++i)
    if (clips_[i].name == name) return static_cast<int>(i);
  return -1;
}

}  // namespace engine
