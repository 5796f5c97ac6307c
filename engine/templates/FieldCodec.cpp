/*
 * Helpers for the field codecs: hex colour text to channels, and child path to entity.
 */
#include "engine/templates/FieldCodec.h"

#include <cctype>
#include <cstdlib>

namespace engine::detail {

bool ReadHexColor(const std::string& text, Color& out) {
  if (text.size() != 7 && text.size() != 9) return false;
  if (text[0] != '#') return false;
  for (size_t i = 1; i < text.size(); ++i)
    if (!std::isxdigit(static_cast<unsigned char>(text[i]))) return false;
  // For "#ff8800", "ff" gives 1.0, "88" gives 136/255 or about 0.533, "00" gives 0, and alpha
  // falls back to 1.0.
  auto channel = [&](size_t at) { return std::strtol(text.substr(at, 2).c_str(), nullptr, 16) / 255.0f; };
  out = {channel(1), channel(3), channel(5), text.size() == 9 ? channel(7) : 1.0f};
  return true;
}

Entity* FindByPath(Entity& root, std::string_view path) {
  if (path.empty() || path == ".") return &root;
  Transform* t = root.transform().Find(path);
  return t ? &t->entity() : nullptr;
}

}  // namespace engine::detail
