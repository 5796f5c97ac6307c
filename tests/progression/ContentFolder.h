#pragma once
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "engine/core/Random.h"

namespace swarmbreak::testing {

// A throw-away content root for a test: files are written under it and the
// whole tree is removed when the test ends.
class ContentFolder {
 public:
  ContentFolder() {
    root_ = std::filesystem::temp_directory_path() /
            ("swarmbreak-content-" + std::to_string(::getpid()) + "-" + std::to_string(counter_++));
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_);
  }
  ~ContentFolder() { std::filesystem::remove_all(root_); }
  ContentFolder(const ContentFolder&) = delete;
  ContentFolder& operator=(const ContentFolder&) = delete;

  // Writes `text` to <root>/<path>, making its folders.
  std::string Write(const std::string& path, const std::string& text) {
    const auto file = root_ / path;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
    return file.string();
  }
  const std::filesystem::path& root() const { return root_; }

 private:
  static inline int counter_ = 0;
  std::filesystem::path root_;
};

}  // namespace swarmbreak::testing
