#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace engine {

// Raw bytes. The game never writes them; they are read so that such a value,
// put there by hand or by another program, can be kept aside rather than lost.
struct StoredBlob {
  std::vector<std::byte> bytes;
  friend bool operator==(const StoredBlob&, const StoredBlob&) = default;
};

// One entry of the key-value store: an integer, a float, a text or raw bytes.
// The kind belongs to the value, so writing another kind under a key replaces it.
using StoredValue = std::variant<int64_t, float, std::string, StoredBlob>;

// The kind of a value in words, for reports: "an integer", "raw bytes", ...
inline const char* KindName(const StoredValue& value) {
  constexpr const char* kNames[] = {"an integer", "a decimal number", "a text", "raw bytes"};
  return kNames[value.index()];
}

}  // namespace engine
