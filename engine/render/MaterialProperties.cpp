/*
 * Keeps named values in a flat list searched from the front, and has both setters rework the
 * stored flash so that HitFlash need not search.
 */
#include "engine/render/MaterialProperties.h"

#include <algorithm>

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
  FollowFlash();
}

void MaterialProperties::SetColor(std::string_view name, Color value) {
  Slot(name).color = value;
  FollowFlash();
}

float MaterialProperties::GetFloat(std::string_view name, float fallback) const {
  const Entry* e = Find(name);
  return e ? e->color.r : fallback;
}

Color MaterialProperties::GetColor(std::string_view name, Color fallback) const {
  const Entry* e = Find(name);
  return e ? e->color : fallback;
}

void MaterialProperties::FollowFlash() {
  // Starting again from zero lets the flash end when its colour is set back to black.
  flash_ = {};
  for (const char* name : {"_Color6", "_Black"}) {
    const Color c = GetColor(name, Color::Black());
    const float amount = std::min(1.0f, std::max({c.r, c.g, c.b}));
    // The strict test keeps a zero amount from being divided by, and lets "_Color6" win a tie. A
    // colour of (0.5, 0.25, 0) becomes (1, 0.5, 0) with amount 0.5.
    if (amount > flash_.amount) flash_ = {{c.r / amount, c.g / amount, c.b / amount, 1}, amount};
  }
}

}  // namespace engine
