#include "engine/storage/KeyValueStore.h"

namespace engine {
namespace {
template <typename T>
T ReadAs(const KeyValueStore& store, std::string_view key, T fallback) {
  auto value = store.Read(key);
  if (!value) return fallback;
  if (const T* held = std::get_if<T>(&*value)) return *held;
  return fallback;
}
}  // namespace

int64_t KeyValueStore::GetInt(std::string_view key, int64_t fallback) const { return ReadAs(*this, key, fallback); }

float KeyValueStore::GetFloat(std::string_view key, float fallback) const { return ReadAs(*this, key, fallback); }

std::string KeyValueStore::GetText(std::string_view key, std::string_view fallback) const {
  return ReadAs(*this, key, std::string(fallback));
}

}  // namespace engine
