/*
 * Keeps one list of layer names for the whole process, back to front, and turns a name into its
 * position there. Load checks a whole file before it swaps the list, while Find, Named and NameOf
 * read whatever list is in use. Indices handed out earlier are not remapped when the list changes.
 */
#include "engine/render/SortingLayers.h"

#include <fstream>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace engine {
namespace {

std::vector<std::string> DefaultNames() { return {"Default"}; }

bool Reject(const std::filesystem::path& file, const std::string& reason) {
  Log::Error(file.string() + ": " + reason);
  return false;
}

}  // namespace

std::vector<std::string>& SortingLayers::Names() {
  static std::vector<std::string> names = DefaultNames();
  return names;
}

void SortingLayers::Reset() { Names() = DefaultNames(); }

bool SortingLayers::Load(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) return Reject(file, "cannot be read");
  // With exceptions turned off, a syntax error yields a discarded value, which is tested next.
  const nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
  if (doc.is_discarded()) return Reject(file, "is not valid JSON");
  if (!doc.is_object() || !doc.contains("layers") || !doc["layers"].is_array() || doc["layers"].empty())
    return Reject(file, "layers: needs a list of layer names, back to front");
  std::vector<std::string> names;
  std::set<std::string> seen;
  for (const auto& name : doc["layers"]) {
    if (!name.is_string() || name.get<std::string>().empty())
      return Reject(file, "layers: every layer needs a name");
    if (!seen.insert(name.get<std::string>()).second)
      return Reject(file, "layers: '" + name.get<std::string>() + "' is listed twice");
    names.push_back(name.get<std::string>());
  }
  // Named falls back to this layer, so a list without it is refused.
  if (!seen.contains("Default")) return Reject(file, "layers: needs a layer named 'Default'");
  Names() = std::move(names);
  return true;
}

bool SortingLayers::Find(std::string_view name, SortingLayer& out) {
  const auto& names = Names();
  for (size_t i = 0; i < names.size(); ++i) {
    if (names[i] == name) {
      // The position is the draw order: in ["Floor", "Default"], "Default" gets 1. When nothing
      // matches, `out` is left untouched.
      out.index = static_cast<int>(i);
      return true;
    }
  }
  return false;
}

SortingLayer SortingLayers::Named(std::string_view name) {
  SortingLayer layer;
  if (Find(name, layer)) return layer;
  // Kept across Load and Reset, so a name stays reported even after the list changes.
  static std::set<std::string, std::less<>> reported;
  if (reported.insert(std::string(name)).second)
    Log::Warning("SortingLayers: unknown sorting layer '" + std::string(name) + "', drawing on 'Default'");
  Find("Default", layer);
  return layer;
}

// An index outside the list gives an empty string. Otherwise the reference points into the list
// and lasts until Load or Reset replaces it.
const std::string& SortingLayers::NameOf(SortingLayer layer) {
  static const std::string none;
  const auto& names = Names();
  return layer.index >= 0 && layer.index < static_cast<int>(names.size()) ? names[layer.index] : none;
}

int SortingLayers::Count() { return static_cast<int>(Names().size()); }

}  // namespace engine
