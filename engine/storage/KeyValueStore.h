#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/StoredValue.h"

namespace engine {

// The persistent key-value store the profile and the settings live in.
// Writes are buffered until Commit(); reads see the buffered writes. A getter
// asked for a key that is absent or holds another kind returns its fallback.
class KeyValueStore {
 public:
  virtual ~KeyValueStore() = default;

  bool HasKey(std::string_view key) const { return Read(key).has_value(); }

  int64_t GetInt(std::string_view key, int64_t fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0.0f) const;
  std::string GetText(std::string_view key, std::string_view fallback = {}) const;

  void SetInt(std::string_view key, int64_t value) { Write(key, StoredValue{value}); }
  void SetFloat(std::string_view key, float value) { Write(key, StoredValue{value}); }
  void SetText(std::string_view key, std::string_view value) { Write(key, StoredValue{std::string(value)}); }
  void Set(std::string_view key, StoredValue value) { Write(key, std::move(value)); }
  void DeleteKey(std::string_view key) { Erase(key); }

  // A value that cannot be read is never simply overwritten: it is copied
  // under "<key>.corrupt" (or "<key>.corrupt2", ... when an earlier copy of
  // another value holds that place) in the writes of the commit that replaces
  // it, where it can be mended by hand.
  std::string AsideKeyFor(std::string_view key, const StoredValue& stored) const;
  void KeepAside(std::string_view key, const StoredValue& stored);

  // A float setting, such as a volume. Another kind under the key is reported,
  // kept aside at once, and the fallback is returned.
  float GetFloatKeepingAside(std::string_view key, float fallback);

  // Makes every buffered write durable at once; false (and logged) on failure.
  virtual bool Commit() = 0;
  // Drops every write since the last commit.
  virtual void DiscardUncommitted() = 0;

  virtual std::optional<StoredValue> Read(std::string_view key) const = 0;

 protected:
  virtual void Write(std::string_view key, StoredValue value) = 0;
  virtual void Erase(std::string_view key) = 0;
};

}  // namespace engine
