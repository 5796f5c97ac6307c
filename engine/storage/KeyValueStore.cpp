/*
 * Builds the typed getters and the keep-aside path on the virtual Read and Write, so they follow
 * the same rules over each kind of store. A getter matches the stored kind exactly and converts
 * nothing: an integer 1 read through GetFloat gives the fallback. Copies made aside are ordinary
 * buffered writes, durable only after Commit().
 */
#include "engine/storage/KeyValueStore.h"

#include "engine/core/Log.h"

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

std::string KeyValueStore::AsideKeyFor(std::string_view key, const StoredValue& stored) const {
  // An earlier copy of another value keeps its place; the same value is not copied twice.
  std::string aside = std::string(key) + ".corrupt";
  // If "volume.corrupt" holds another value, "volume.corrupt2" is tried next, and so on to the
  // first name that is free or already holds this value.
  for (int n = 2;; ++n) {
    const auto held = Read(aside);
    if (!held || *held == stored) return aside;
    aside = std::string(key) + ".corrupt" + std::to_string(n);
  }
}

void KeyValueStore::KeepAside(std::string_view key, const StoredValue& stored) {
  const std::string aside = AsideKeyFor(key, stored);
  // An absent entry compares unequal to any value, so a free name is written and an existing equal
  // copy is left alone.
  if (Read(aside) != stored) Write(aside, stored);
}

float KeyValueStore::GetFloatKeepingAside(std::string_view key, float fallback) {
  const auto stored = Read(key);
  if (!stored) return fallback;
  if (const float* value = std::get_if<float>(&*stored)) return *value;
  Log::Error("Entry \"" + std::string(key) + "\" holds " + KindName(*stored) +
             ", not a decimal number; using its default, the stored value is kept as \"" +
             AsideKeyFor(key, *stored) + "\"");
  KeepAside(key, *stored);
  return fallback;
}

}  // namespace engine
