#include "engine/render/ParticleLibrary.h"

#include <algorithm>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/templates/BindContext.h"

namespace engine {

ParticleLibrary& ParticleLibrary::Instance() {
  static ParticleLibrary library;
  return library;
}

void ParticleLibrary::SetRoot(std::filesystem::path root) {
  root_ = std::move(root);
  effects_.clear();
  failed_.clear();
}

std::filesystem::path ParticleLibrary::FileOf(std::string_view name) const {
  return root_ / (std::string(name) + ".json");
}

bool ParticleLibrary::Exists(std::string_view name) const {
  return effects_.count(name) > 0 || std::filesystem::exists(FileOf(name));
}

const ParticleEffect* ParticleLibrary::Load(std::string_view name) {
  if (auto it = effects_.find(name); it != effects_.end()) return it->second.get();
  if (failed_.count(name)) return nullptr;
  const std::filesystem::path file = FileOf(name);
  std::ifstream in(file);
  nlohmann::json json = in ? nlohmann::json::parse(in, nullptr, false) : nlohmann::json();
  if (!in || json.is_discarded()) {
    Log::Error(file.string() + ": cannot load particle effect '" + std::string(name) + "'");
    failed_[std::string(name)] = true;
    return nullptr;
  }
  BindContext ctx(file.string(), nullptr);
  auto effect = std::make_unique<ParticleEffect>(ParticleEffect::Parse(std::string(name), json, ctx));
  for (const auto& error : ctx.errors()) Log::Error(error);
  const ParticleEffect* result = effect.get();
  effects_[std::string(name)] = std::move(effect);
  return result;
}

std::vector<std::string> ParticleLibrary::CheckAll() {
  std::vector<std::string> faults;
  if (!std::filesystem::exists(root_)) return faults;
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(root_))
    if (entry.path().extension() == ".json") files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  for (const auto& file : files) {
    std::ifstream in(file);
    nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
    BindContext ctx(file.string(), nullptr);
    if (json.is_discarded())
      ctx.Fail("not valid JSON");
    else
      ParticleEffect::Parse(file.stem().string(), json, ctx);
    faults.insert(faults.end(), ctx.errors().begin(), ctx.errors().end());
  }
  return faults;
}

}  // namespace engine
