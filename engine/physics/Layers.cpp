/*
 * Keeps one process-wide table of layer names and 32-bit masks of the layers each one meets. Load
 * fills a local table and puts it in use as its last act, so a throw leaves the old one standing.
 * Lookups answer a bad number or unknown name with -1, an empty string or no bits instead of
 * throwing.
 */
#include "engine/physics/Layers.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/physics/LayerFileError.h"

namespace engine {
namespace {

[[noreturn]] void Fail(const std::filesystem::path& file, const std::string& what) {
  throw LayerFileError(file.string() + ": " + what);
}

// Unnamed layers are skipped, so searching for an empty name gives -1 and not the first free
// number.
int FindName(const std::array<std::string, Layers::kCount>& names, std::string_view name) {
  for (int i = 0; i < Layers::kCount; ++i)
    if (!names[i].empty() && names[i] == name) return i;
  return -1;
}

}  // namespace

Layers::Table Layers::DefaultTable() {
  Table t;
  t.names[0] = "Default";
  t.meets.fill(~0u);
  return t;
}

Layers::Table& Layers::Current() {
  // Built on the first call, so it is ready whatever the order of static initialisation.
  static Table table = DefaultTable();
  return table;
}

void Layers::Reset() { Current() = DefaultTable(); }

void Layers::Load(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) Fail(file, "cannot be read");
  // With exceptions turned off, a syntax error comes back as a discarded value, which lets the
  // message name the file.
  nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
  if (doc.is_discarded()) Fail(file, "is not valid JSON");
  if (!doc.is_object() || !doc.contains("layers") || !doc["layers"].is_object())
    Fail(file, "needs an object \"layers\" of name to number");
  if (!doc.contains("collisions") || !doc["collisions"].is_object())
    Fail(file, "needs an object \"collisions\" of layer name to the list of layers it meets");

  Table t;
  // Unlike the default table, a loaded one starts with no meetings: a pair the file does not list
  // stays apart, and so does a layer from itself.
  t.meets.fill(0);
  for (const auto& [name, number] : doc["layers"].items()) {
    if (name.empty()) Fail(file, "a layer has an empty name");
    if (!number.is_number_integer() || number.get<int>() < 0 || number.get<int>() >= kCount)
      Fail(file, "layer \"" + name + "\" needs a number from 0 to 31");
    int n = number.get<int>();
    if (!t.names[n].empty())
      Fail(file, "layers \"" + t.names[n] + "\" and \"" + name + "\" share the number " + std::to_string(n));
    t.names[n] = name;
  }
  // Runs after all names are in, since both sides of a collision entry are looked up by name.
  for (const auto& [name, others] : doc["collisions"].items()) {
    int a = FindName(t.names, name);
    if (a < 0) Fail(file, "unknown layer \"" + name + "\" in \"collisions\"");
    if (!others.is_array()) Fail(file, "collisions of \"" + name + "\" must be a list of layer names");
    for (const auto& other : others) {
      if (!other.is_string()) Fail(file, "collisions of \"" + name + "\" must be a list of layer names");
      int b = FindName(t.names, other.get<std::string>());
      if (b < 0) Fail(file, "unknown layer \"" + other.get<std::string>() + "\" in collisions of \"" + name + "\"");
      // The matrix is symmetric: naming a pair once makes both meet.
      t.meets[a] |= 1u << b;
      // For layers 1 and 3, meets[1] gains 8 and meets[3] gains 2.
      t.meets[b] |= 1u << a;
    }
  }
  Current() = std::move(t);
}

int Layers::NameToLayer(std::string_view name) { return FindName(Current().names, name); }

// The reference points into the table in use, so a later Load or Reset changes the text behind it;
// copy the string to keep it.
const std::string& Layers::LayerToName(int layer) {
  static const std::string none;
  if (layer < 0 || layer >= kCount) return none;
  return Current().names[layer];
}

uint32_t Layers::GetMask(std::initializer_list<std::string_view> names) {
  uint32_t mask = 0;
  for (std::string_view name : names) {
    int layer = NameToLayer(name);
    if (layer < 0)
      Log::Error("Unknown physics layer in a mask: " + std::string(name));
    else
      mask |= 1u << layer;
  }
  return mask;
}

uint32_t Layers::CollisionMask(int layer) {
  if (layer < 0 || layer >= kCount) return 0;
  return Current().meets[layer];
}

bool Layers::Meet(int a, int b) {
  // A bad `a` already gets an empty mask from CollisionMask, but shifting by a `b` outside 0 to 31
  // would be undefined.
  if (b < 0 || b >= kCount) return false;
  return (CollisionMask(a) >> b) & 1u;
}

}  // namespace engine
