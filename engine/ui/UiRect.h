#pragma once
#include <algorithm>

#include "engine/core/Vector.h"

namespace engine {

// An axis-aligned rectangle of the interface, from its lower-left corner, in
// canvas units with y pointing up.
struct UiRect {
  float x = 0, y = 0, width = 0, height = 0;

  constexpr Vec2 min() const { return {x, y}; }
  constexpr Vec2 max() const { return {x + width, y + height}; }
  constexpr Vec2 size() const { return {width, height}; }
  constexpr Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  // The point at `fraction` of the size from the lower-left corner.
  constexpr Vec2 PointAt(Vec2 fraction) const { return {x + width * fraction.x, y + height * fraction.y}; }
  constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
  constexpr bool operator==(const UiRect&) const = default;

  static constexpr UiRect FromMinMax(Vec2 lo, Vec2 hi) { return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y}; }
  static UiRect Intersect(const UiRect& a, const UiRect& b) {
    const Vec2 lo{std::max(a.x, b.x), std::max(a.y, b.y)};
    const Vec2 hi{std::min(a.max().x, b.max().x), std::min(a.max().y, b.max().y)};
    return FromMinMax(lo, {std::max(lo.x, hi.x), std::max(lo.y, hi.y)});
  }
};

// Where a rectangle's own space lands on its canvas: a shift and a scale,
// gathered down the hierarchy from every scaled ancestor.
struct UiMapping {
  Vec2 offset{0, 0};
  Vec2 scale{1, 1};

  constexpr Vec2 Apply(Vec2 p) const { return {offset.x + p.x * scale.x, offset.y + p.y * scale.y}; }
  constexpr Vec2 Inverse(Vec2 p) const {
    return {scale.x != 0 ? (p.x - offset.x) / scale.x : 0, scale.y != 0 ? (p.y - offset.y) / scale.y : 0};
  }
  constexpr UiRect Apply(const UiRect& r) const { return UiRect::FromMinMax(Apply(r.min()), Apply(r.max())); }
  // This mapping after scaling by `s` about the point `about` of its space.
  constexpr UiMapping ScaledAbout(Vec2 about, Vec2 s) const {
    const Vec2 shifted{about.x * (1 - s.x), about.y * (1 - s.y)};
    return {Apply(shifted), {scale.x * s.x, scale.y * s.y}};
  }
};

// Space kept free inside a rectangle, in canvas units.
struct UiPadding {
  float left = 0, right = 0, top = 0, bottom = 0;
  template <class List>
  static void Fields(List& f) {
    f.Field("left", &UiPadding::left).Field("right", &UiPadding::right);
    f.Field("top", &UiPadding::top).Field("bottom", &UiPadding::bottom);
  }
};

}  // namespace engine
