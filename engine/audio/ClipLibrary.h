#pragma once
#include <filesystem>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

// Every sound the game can play, by name. Clips are made from the JSON
// descriptions of a folder; a clip's name is its file name without ".json".
class ClipLibrary {
 public:
  // Reads every description under the folder (sub-folders included, in name
  // order). A file that cannot be used is logged as an error with its file and
  // field and skipped; the rest still load.
  static ClipLibrary Load(const std::filesystem::path& folder, int sampleRate);

  // Adds the clips of a folder as Load does; a clip of a name already held replaces it.
  void LoadFolder(const std::filesystem::path& folder, int sampleRate);
  // Makes one clip from a description file; false (and logged) when it cannot be used.
  bool LoadFile(const std::filesystem::path& file, int sampleRate);
  // Adds a ready clip; a clip of the same name is replaced.
  void Add(AudioClip clip);

  const AudioClip* Find(std::string_view name) const;
  // Position in Clips(), or -1.
  int IndexOf(std::string_view name) const;
  const std::vector<AudioClip>& Clips() const { return clips_; }

 private:
  std::vector<AudioClip> clips_;
};

}  // namespace engine
