#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/RigData.h"

namespace engine {

// Rigs by name, from content/rigs/<name>.json, each parsed once.
class RigLibrary {
 public:
  static RigLibrary& Instance();

  void SetRoot(std::filesystem::path root);
  bool Exists(std::string_view name) const;
  // The rig, or null after logging why it cannot be loaded.
  const RigData* Load(std::string_view name);
  // Loads every rig under the root; returns every fault ("file: field: reason").
  std::vector<std::string> CheckAll();

 private:
  std::filesystem::path FileOf(std::string_view name) const;

  std::filesystem::path root_;
  std::map<std::string, std::unique_ptr<RigData>, std::less<>> rigs_;
  std::map<std::string, bool, std::less<>> failed_;
};

}  // namespace engine
