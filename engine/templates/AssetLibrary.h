#pragma once
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/templates/BindContext.h"
#include "engine/templates/FieldList.h"

namespace engine {

// Authored assets of one kind by name, from <root>/<name>.json, each parsed
// once by T::Parse(name, json, ctx). Rigs and particle effects are kept so.
template <class T>
class AssetLibrary {
 public:
  // `what` names the kind in messages: "rig", "particle effect".
  explicit AssetLibrary(std::string what) : what_(std::move(what)) {}

  void SetRoot(std::filesystem::path root) {
    root_ = std::move(root);
    assets_.clear();
    failed_.clear();
  }

  bool Exists(std::string_view name) const { return assets_.count(name) > 0 || std::filesystem::exists(FileOf(name)); }

  // The asset, or null after logging why it cannot be loaded.
  const T* Load(std::string_view name) {
    if (auto it = assets_.find(name); it != assets_.end()) return it->second.get();
    if (failed_.count(name)) return nullptr;
    const std::filesystem::path file = FileOf(name);
    std::ifstream in(file);
    Json json = in ? Json::parse(in, nullptr, false) : Json();
    if (!in || json.is_discarded()) {
      Log::Error(file.string() + ": cannot load " + what_ + " '" + std::string(name) + "'");
      failed_[std::string(name)] = true;
      return nullptr;
    }
    BindContext ctx(file.string(), nullptr);
    auto asset = std::make_unique<T>(T::Parse(std::string(name), json, ctx));
    for (const auto& error : ctx.errors()) Log::Error(error);
    const T* result = asset.get();
    assets_[std::string(name)] = std::move(asset);
    return result;
  }

  // Parses every asset file under the root; returns every fault ("file: field: reason").
  std::vector<std::string> CheckAll() const {
    std::vector<std::string> faults;
    if (!std::filesystem::exists(root_)) return faults;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(root_))
      if (entry.path().extension() == ".json") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
      std::ifstream in(file);
      Json json = Json::parse(in, nullptr, false);
      BindContext ctx(file.string(), nullptr);
      if (json.is_discarded())
        ctx.Fail("not valid JSON");
      else
        T::Parse(file.stem().string(), json, ctx);
      faults.insert(faults.end(), ctx.errors().begin(), ctx.errors().end());
    }
    return faults;
  }

 private:
  std::filesystem::path FileOf(std::string_view name) const { return root_ / (std::string(name) + ".json"); }

  std::string what_;
  std::filesystem::path root_;
  std::map<std::string, std::unique_ptr<T>, std::less<>> assets_;
  std::map<std::string, bool, std::less<>> failed_;
};

}  // namespace engine
