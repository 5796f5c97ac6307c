#pragma once
#include <cstdint>
#include <string>
#include <variant>

namespace engine {

// One entry of the key-value store: an integer, a float or a text. The kind
// belongs to the value, so writing another kind under a key replaces it.
using StoredValue = std::variant<int64_t, float, std::string>;

}  // namespace engine
