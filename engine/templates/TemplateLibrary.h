#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/templates/Template.h"

namespace engine {

// Templates by resource path, from the files under content/Resources/.
class TemplateLibrary {
 public:
  using LayerLookup = std::function<bool(std::string_view name, int& layer)>;

  static TemplateLibrary& Instance();

  void SetRoot(std::filesystem::path root);
  const std::filesystem::path& root() const { return root_; }
  // Layer names in templates are looked up here (the physics layers).
  void SetLayerLookup(LayerLookup lookup) { layerLookup_ = std::move(lookup); }
  bool LookupLayer(std::string_view name, int& layer) const;

  // Loads (once) and returns the template, or null after logging why.
  const Template* Load(std::string_view resourcePath);
  bool Exists(std::string_view resourcePath) const;
  // Adds a template from JSON in memory (tests, generated content).
  const Template* Add(const std::string& resourcePath, const Json& json);
  void Clear();

  // Loads every template under the root and builds each one inactive in a
  // scratch world; returns every fault found ("file: field: reason").
  std::vector<std::string> CheckAll();

 private:
  std::filesystem::path FileOf(std::string_view resourcePath) const;
  const Template* Store(const std::string& resourcePath, const Json& json, const std::string& file);

  std::filesystem::path root_;
  LayerLookup layerLookup_;
  std::map<std::string, std::unique_ptr<Template>, std::less<>> templates_;
  std::map<std::string, bool, std::less<>> failed_;
};

}  // namespace engine
