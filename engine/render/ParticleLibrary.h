#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/ParticleEffect.h"

namespace engine {

// Particle effects by name, from content/particles/<name>.json, parsed once.
class ParticleLibrary {
 public:
  static ParticleLibrary& Instance();

  void SetRoot(std::filesystem::path root);
  bool Exists(std::string_view name) const;
  // The effect, or null after logging why it cannot be loaded.
  const ParticleEffect* Load(std::string_view name);
  // Every fault of every effect file under the root.
  std::vector<std::string> CheckAll();

 private:
  std::filesystem::path FileOf(std::string_view name) const;

  std::filesystem::path root_;
  std::map<std::string, std::unique_ptr<ParticleEffect>, std::less<>> effects_;
  std::map<std::string, bool, std::less<>> failed_;
};

}  // namespace engine
