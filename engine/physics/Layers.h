#pragma once
#include <array>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

// The physics layers by name and number (0 to 31) and which layers meet which.
// Until a layer file is loaded only "Default" (0) is named and every layer
// meets every layer, so a world without content still collides.
class Layers {
 public:
  static constexpr int kCount = 32;

  // Reads the names and the collision matrix; throws LayerFileError naming
  // the file and the offending name or entry. The table in use is replaced
  // only when the whole file is good.
  static void Load(const std::filesystem::path& file);
  // Back to the state before any file was loaded.
  static void Reset();

  // -1 when no layer has that name.
  static int NameToLayer(std::string_view name);
  // Empty when the number has no name.
  static const std::string& LayerToName(int layer);
  // Bits of the named layers, for queries; an unknown name is an error in
  // the caller's code and is logged, contributing no bit.
  static uint32_t GetMask(std::initializer_list<std::string_view> names);
  // Bits of the layers that `layer` meets.
  static uint32_t CollisionMask(int layer);
  static bool Meet(int a, int b);

 private:
  struct Table {
    std::array<std::string, kCount> names;
    std::array<uint32_t, kCount> meets;
  };
  static Table& Current();
  static Table DefaultTable();
};

}  // namespace engine
