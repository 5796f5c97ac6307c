/*
 * Loads templates from JSON files under a root folder on request and caches them by resource path.
 * Load looks in the cache, then among remembered failures, then on disk. A template parsed with
 * faults is logged but still stored and returned; an unreadable file or invalid JSON gives null.
 * CheckAll takes a separate route that parses each file afresh and returns the faults as a list.
 */
#include "engine/templates/TemplateLibrary.h"

#include <algorithm>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

TemplateLibrary& TemplateLibrary::Instance() {
  static TemplateLibrary library;
  return library;
}

void TemplateLibrary::SetRoot(std::filesystem::path root) {
  root_ = std::move(root);
  Clear();
}

// Destroys the cached templates, so pointers obtained from Load or Add must not be used
// afterwards. It also forgets failures, letting a file that has since appeared be tried again.
void TemplateLibrary::Clear() {
  templates_.clear();
  failed_.clear();
}

bool TemplateLibrary::LookupLayer(std::string_view name, int& layer) const {
  if (layerLookup_) return layerLookup_(name, layer);
  if (name == "Default") {
    layer = 0;
    return true;
  }
  return false;
}

std::filesystem::path TemplateLibrary::FileOf(std::string_view resourcePath) const {
  return root_ / (std::string(resourcePath) + ".json");
}

bool TemplateLibrary::Exists(std::string_view resourcePath) const {
  return templates_.count(resourcePath) > 0 || std::filesystem::exists(FileOf(resourcePath));
}

const Template* TemplateLibrary::Store(const std::string& resourcePath, const Json& json, const std::string& file) {
  BindContext ctx(file, this);
  auto parsed = Template::Parse(resourcePath, json, ctx, *this);
  for (const auto& error : ctx.errors()) Log::Error(error);
  const Template* result = parsed.get();
  // Storing under a path already in use replaces the old template, and pointers to it go stale.
  templates_[resourcePath] = std::move(parsed);
  return result;
}

const Template* TemplateLibrary::Add(const std::string& resourcePath, const Json& json) {
  return Store(resourcePath, json, resourcePath);
}

const Template* TemplateLibrary::Load(std::string_view resourcePath) {
  if (auto it = templates_.find(resourcePath); it != templates_.end()) return it->second.get();
  // A failure is logged once and not retried from disk until Clear. The cache is checked first, so
  // a template given through Add is found even after its path failed.
  if (failed_.count(resourcePath)) return nullptr;
  std::filesystem::path file = FileOf(resourcePath);
  std::ifstream in(file);
  Json json;
  std::string reason;
  if (!in) {
    reason = "no such file";
  } else {
    // With exceptions turned off, a syntax error comes back as a discarded value.
    json = Json::parse(in, nullptr, false);
    if (json.is_discarded()) reason = "not valid JSON";
  }
  if (!reason.empty()) {
    Log::Error(file.string() + ": cannot load template '" + std::string(resourcePath) + "': " + reason);
    failed_[std::string(resourcePath)] = true;
    return nullptr;
  }
  return Store(std::string(resourcePath), json, file.string());
}

std::vector<std::string> TemplateLibrary::CheckAll() {
  std::vector<std::string> faults;
  if (!std::filesystem::exists(root_)) {
    faults.push_back(root_.string() + ": the template folder does not exist");
    return faults;
  }
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root_))
    if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
  // Directory iteration has no fixed order, so sorting keeps the report the same from run to run.
  std::sort(files.begin(), files.end());
  World scratch;
  for (const auto& file : files) {
    // With root "data", the file "data/UI/Battle/PauseUI.json" becomes "UI/Battle/PauseUI", with
    // forward slashes on each platform.
    std::string resourcePath = std::filesystem::relative(file, root_).replace_extension().generic_string();
    std::ifstream in(file);
    Json json = Json::parse(in, nullptr, false);
    if (json.is_discarded()) {
      faults.push_back(file.string() + ": not valid JSON");
      continue;
    }
    BindContext ctx(file.string(), this);
    auto parsed = Template::Parse(resourcePath, json, ctx, *this);
    // Parsing alone would miss bad component fields, broken child paths and missing includes, so
    // the tree is really built, then destroyed before the next file. Included templates do go
    // through Load and end up in the cache.
    Entity* root = parsed->BuildInactive(scratch, nullptr, ctx);
    scratch.DestroyImmediate(root);
    faults.insert(faults.end(), ctx.errors().begin(), ctx.errors().end());
  }
  return faults;
}

}  // namespace engine
