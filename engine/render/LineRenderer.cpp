/*
 * Draws a polyline as one flat quad per segment, in two steps that share screen_ and
 * halfWidthPixels_. Prepare projects the points to screen pixels, stores them and tells whether
 * the band can touch the view. Emit then builds its quads from those stored pixels, so it needs a
 * Prepare for the same view before it.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>

#include "engine/core/Entity.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/SpriteBatch.h"

namespace engine {

void LineRenderer::SetPosition(int index, Vec3 position) {
  if (index >= 0 && index < positionCount()) positions[index] = position;
}

bool LineRenderer::Prepare(const Camera::Projection& view, RenderSystem&) {
  screen_.clear();
  if (positions.size() < 2 || width <= 0) return false;
  const Transform& t = transform();
  // Half the width lies on each side of the line: 0.1 units at 100 pixels per unit gives 5 pixels.
  halfWidthPixels_ = width * 0.5f * view.pixelsPerUnit;
  float minX = 1e30f, maxX = -1e30f, minY = 1e30f, maxY = -1e30f;
  for (const Vec3& p : positions) {
    const Vec2 s = view.ToScreen(useWorldSpace ? p.xy() : t.TransformPoint(p).xy());
    screen_.push_back({s.x, s.y});
    minX = std::min(minX, s.x), maxX = std::max(maxX, s.x);
    minY = std::min(minY, s.y), maxY = std::max(maxY, s.y);
  }
  // The box covers only the points themselves, so it is widened by half the band; a thick line
  // running just outside the view would otherwise vanish.
  const float reach = halfWidthPixels_;
  return maxX + reach >= view.view.x && minX - reach <= view.view.x + view.view.w && maxY + reach >= view.view.y &&
         minY - reach <= view.view.y + view.view.h;
}

void LineRenderer::Emit(SpriteBatch& batch, RenderSystem&) {
  const SDL_Color c = ToSdlColor(color);
  for (size_t i = 0; i + 1 < screen_.size(); ++i) {
    const Vec2 a{screen_[i].x, screen_[i].y}, b{screen_[i + 1].x, screen_[i + 1].y};
    const Vec2 along = (b - a).Normalized();
    // Two equal points give no direction to widen across, so their segment is skipped.
    if (along == Vec2{}) continue;
    const Vec2 side = Vec2{-along.y, along.x} * halfWidthPixels_;
    const SDL_Vertex quad[4] = {{{a.x + side.x, a.y + side.y}, c, {0, 0}},
                                {{b.x + side.x, b.y + side.y}, c, {0, 0}},
                                {{b.x - side.x, b.y - side.y}, c, {0, 0}},
                                {{a.x - side.x, a.y - side.y}, c, {0, 0}}};
    batch.AddQuad({}, quad);
  }
}

void LineRenderer::Fields(FieldList<LineRenderer>& f) {
  f.Include<Renderer>()
      .Field("positions", &LineRenderer::positions)
      .Field("useWorldSpace", &LineRenderer::useWorldSpace)
      .Field("width", &LineRenderer::width)
      .Field("color", &LineRenderer::color);
}

}  // namespace engine
