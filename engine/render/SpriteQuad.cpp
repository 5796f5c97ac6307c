#include "engine/render/SpriteQuad.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/render/SpriteBatch.h"

namespace engine {

// An upright quad that crosses the view's edge is cut at it, its texture
// points with it: the software renderer scales a quad that runs off its
// surface into a temporary surface of its own, made and freed each time. A
// quad at its art's own size is left whole: that one is copied pixel for
// pixel and clipped on the way, which a cut would turn into a scaling.
void SpriteQuadBuilder::CutCrossingQuad(const SDL_FRect& view, const SDL_Rect& art, SDL_Vertex* corners) {
  SDL_FPoint& topLeft = corners[0].position;
  SDL_FPoint& bottomRight = corners[2].position;
  const bool upright = topLeft.y == corners[1].position.y && topLeft.x == corners[3].position.x &&
                       bottomRight.x == corners[1].position.x && bottomRight.y == corners[3].position.y &&
                       bottomRight.x > topLeft.x && bottomRight.y > topLeft.y;
  if (!upright) return;
  if (static_cast<int>(bottomRight.x - topLeft.x) == art.w && static_cast<int>(bottomRight.y - topLeft.y) == art.h)
    return;
  // The renderer truncates a copy's corner and its size apart: a cut at the
  // far edges reaches past them by the corner's fraction of a pixel (and a
  // hair more against rounding), so the last column and row are still filled.
  const float left = std::max(topLeft.x, view.x), top = std::max(topLeft.y, view.y);
  const float right = std::min(bottomRight.x, view.x + view.w + (left - std::floor(left)) + 1e-3f);
  const float bottom = std::min(bottomRight.y, view.y + view.h + (top - std::floor(top)) + 1e-3f);
  if (left == topLeft.x && right == bottomRight.x && top == topLeft.y && bottom == bottomRight.y) return;
  if (left >= right || top >= bottom) return;
  const SDL_FPoint uvTopLeft = corners[0].tex_coord, uvBottomRight = corners[2].tex_coord;
  const auto along = [](float from, float to, float a, float b, float at) { return a + (b - a) * (at - from) / (to - from); };
  const float u0 = along(topLeft.x, bottomRight.x, uvTopLeft.x, uvBottomRight.x, left);
  const float u1 = along(topLeft.x, bottomRight.x, uvTopLeft.x, uvBottomRight.x, right);
  const float v0 = along(topLeft.y, bottomRight.y, uvTopLeft.y, uvBottomRight.y, top);
  const float v1 = along(topLeft.y, bottomRight.y, uvTopLeft.y, uvBottomRight.y, bottom);
  const SDL_FPoint at[4] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
  const SDL_FPoint uv[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
  for (int i = 0; i < 4; ++i) {
    corners[i].position = at[i];
    corners[i].tex_coord = uv[i];
  }
}

SpriteQuadBuilder::SpriteQuadBuilder(const Sprite& s, SDL_Point page)
    : spriteSize_(s.size), pivot_(s.pivot), art_(s.source) {
  drawable_ = s.source.w > 0 && s.source.h > 0 && page.x > 0 && page.y > 0;
  if (!drawable_) return;
  const float u0 = static_cast<float>(s.source.x) / page.x, u1 = static_cast<float>(s.source.x + s.source.w) / page.x;
  const float v0 = static_cast<float>(s.source.y) / page.y, v1 = static_cast<float>(s.source.y + s.source.h) / page.y;
  uv_[0] = {u0, v0}, uv_[1] = {u1, v0}, uv_[2] = {u1, v1}, uv_[3] = {u0, v1};
  const SDL_Rect& m = s.mirroredSource;
  hasMirroredCopy_ = m.w == s.source.w && m.h == s.source.h;
  if (hasMirroredCopy_) {
    const float mu0 = static_cast<float>(m.x) / page.x, mu1 = static_cast<float>(m.x + m.w) / page.x;
    const float mv0 = static_cast<float>(m.y) / page.y, mv1 = static_cast<float>(m.y + m.h) / page.y;
    mirroredUv_[0] = {mu0, mv0}, mirroredUv_[1] = {mu1, mv0}, mirroredUv_[2] = {mu1, mv1}, mirroredUv_[3] = {mu0, mv1};
  }
  reachX_ = std::max(std::abs(s.pivot.x), std::abs(1 - s.pivot.x));
  reachY_ = std::max(std::abs(s.pivot.y), std::abs(1 - s.pivot.y));
}

bool SpriteQuadBuilder::Build(Vec2 drawn, const Placement& placement, Color tint, const Camera::Projection& view,
                              SDL_Vertex* corners) const {
  if (!drawable_) return false;
  // Corners about the pivot, which is measured from the art's top-left corner.
  const float left = -pivot_.x * drawn.x, right = (1 - pivot_.x) * drawn.x;
  const float top = pivot_.y * drawn.y, bottom = -(1 - pivot_.y) * drawn.y;
  const Vec2 local[4] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
  const SDL_Color color = ToSdlColor(tint);

  float minX = 1e30f, maxX = -1e30f, minY = 1e30f, maxY = -1e30f;
  for (int i = 0; i < 4; ++i) {
    const Vec2 screen = view.ToScreen(placement.Apply(local[i]));
    corners[i] = {{screen.x, screen.y}, color, uv_[i]};
    minX = std::min(minX, screen.x), maxX = std::max(maxX, screen.x);
    minY = std::min(minY, screen.y), maxY = std::max(maxY, screen.y);
  }
  // A mirrored placement (flipX) puts the corners round the other way; taken
  // in the usual order again, with their texture points, the quad covers the
  // same pixels and the software renderer copies it as a flipped rectangle
  // instead of drawing two triangles. Better still, the atlas's mirrored
  // copy of the art is copied as it is, with no flipping at all.
  const SDL_FPoint a = corners[0].position, b = corners[1].position, d = corners[3].position;
  if ((b.x - a.x) * (d.y - a.y) - (b.y - a.y) * (d.x - a.x) < 0) {
    std::swap(corners[0], corners[1]);
    std::swap(corners[2], corners[3]);
    if (hasMirroredCopy_)
      for (int i = 0; i < 4; ++i) corners[i].tex_coord = mirroredUv_[i];
  }
  CutToView(view.view, art_, corners);
  return QuadBoundsMeetView(view.view, minX, maxX, minY, maxY);
}

bool BuildSpriteQuad(const Sprite& s, SDL_Point page, Vec2 drawn, const Placement& placement, Color tint,
                     const Camera::Projection& view, SDL_Vertex (&corners)[4]) {
  return SpriteQuadBuilder(s, page).Build(drawn, placement, tint, view, corners);
}

}  // namespace engine
