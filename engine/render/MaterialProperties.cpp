#include "engine/render/MaterialProperties.h"

namespace engine {

const MaterialProperties::Entry* MaterialProperties::Find(std::string_view name) const {
  for (const Entry& e : entries_)
    if (e.name == name) return &e;
  return nullptr;
}

MaterialProperties::Entry& MaterialProperties::Slot(std::string_view name) {
  for (Entry& e : entries_)
    if (e.name == name) return e;
  entries_.push_back({std::string(name), {}});
  return entries_.back();
}

void MaterialProperties::SetFloat(std::string_view name, float value) {
  Slot(name).color = {value, value, value, 1};
}

void MaterialProperties::SetColor(std::string_view name, Color value) {
  Slot(name).color = value;
}

float MaterialProperties::GetFloat(std::string_view name, float fallback) const {
  const Entry* e = Find(name);
  return e ? e->color.r : fallback;
}

Color MaterialProperties::GetColor(std::string_view name, Color fallback) const {
  const Entry* e = Find(name);
  return e ? e->color : fallback;
}

}  // namespace engine
