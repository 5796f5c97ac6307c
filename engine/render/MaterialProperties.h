#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Vector.h"

namespace engine {

// Named floats and colours that one renderer passes to its shader, so a
// monster can flash without touching the others that share its sprite.
// A renderer holds only a handful, so they live in a small flat list.
class MaterialProperties {
 public:
  void SetFloat(std::string_view name, float value);
  void SetColor(std::string_view name, Color value);
  // A colour reads as its red channel; a missing name reads as `fallback`.
  float GetFloat(std::string_view name, float fallback = 0) const;
  // A float v reads as the grey (v, v, v, 1); a missing name reads as `fallback`.
  Color GetColor(std::string_view name, Color fallback = Color::Clear()) const;
  bool Has(std::string_view name) const { return Find(name) != nullptr; }
  bool empty() const { return entries_.empty(); }

  // The hit flash that the colours "_Color6" and "_Black" ask for: the colour
  // to mix towards and by how much (the brightest channel), the stronger of
  // the two winning; no flash is an amount of 0.
  struct Flash {
    Color color;
    float amount = 0;
  };
  // Kept up to date as the colours are set: every drawn sprite asks for it each frame.
  Flash HitFlash() const { return flash_; }
  void Clear() {
    entries_.clear();
    flash_ = {};
  }

 private:
  struct Entry {
    std::string name;
    Color color;
  };
  const Entry* Find(std::string_view name) const;
  Entry& Slot(std::string_view name);
  void FollowFlash();

  std::vector<Entry> entries_;
  Flash flash_;
};

}  // namespace engine
