#pragma once
#include "engine/core/Vector.h"

namespace engine {

// The value a tween animates, whatever its kind: a position or scale in x, y,
// z; an angle or any float in x; a colour in x, y, z, w as r, g, b, a.
struct TweenValue {
  float x = 0, y = 0, z = 0, w = 0;

  static constexpr TweenValue Of(Vec3 v) { return {v.x, v.y, v.z, 0}; }
  static constexpr TweenValue Of(float v) { return {v, 0, 0, 0}; }
  static constexpr TweenValue Of(Color c) { return {c.r, c.g, c.b, c.a}; }
  constexpr Vec3 vec3() const { return {x, y, z}; }
  constexpr Color color() const { return {x, y, z, w}; }

  constexpr TweenValue operator+(TweenValue o) const { return {x + o.x, y + o.y, z + o.z, w + o.w}; }
  constexpr TweenValue operator-(TweenValue o) const { return {x - o.x, y - o.y, z - o.z, w - o.w}; }
  constexpr TweenValue operator*(float s) const { return {x * s, y * s, z * s, w * s}; }
  // Written so that t = 0 and t = 1 give a and b exactly.
  static constexpr TweenValue Lerp(TweenValue a, TweenValue b, float t) { return a * (1 - t) + b * t; }
};

}  // namespace engine
