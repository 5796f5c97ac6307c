#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A sorting layer by its place in the authored list: later layers draw over
// earlier ones whatever their order in layer.
struct SortingLayer {
  int index = 0;
  constexpr bool operator==(const SortingLayer&) const = default;
};

// The sorting layers by name, back to front, as authored in
// content/render/sorting_layers.json: {"layers": ["Background", "Floor", ...]}.
// Until a file is loaded only "Default" exists.
class SortingLayers {
 public:
  // Replaces the list when the whole file is good; otherwise logs the file and
  // the reason, keeps the list in use and returns false.
  static bool Load(const std::filesystem::path& file);
  // Back to the list before any file was loaded.
  static void Reset();

  // False when no layer has that name.
  static bool Find(std::string_view name, SortingLayer& out);
  // The named layer, or "Default" (logged once per name) when there is none.
  static SortingLayer Named(std::string_view name);
  static const std::string& NameOf(SortingLayer layer);
  static int Count();

 private:
  static std::vector<std::string>& Names();
};

}  // namespace engine
