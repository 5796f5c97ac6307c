/*
 * Turns the registered shapes into coloured triangles and draws them in one batch per frame,
 * clipped to the letterboxed view. Render sorts the shapes, converts each from world units to
 * pixels and collects vertices and indices in two shared buffers, which Flush draws and empties.
 * FillScreenCircle uses the same buffers but flushes at once and without the clip, so it must
 * leave them empty for the next user.
 */
#include "engine/render/DebugShapes.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"

namespace engine {
namespace {

constexpr int kCircleSegments = 24;

SDL_Color ToSdl(Color c) {
  auto byte = [](float v) { return static_cast<Uint8>(std::lround(Clamp01(v) * 255)); };
  return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

}  // namespace

void DebugShapes::Register(DebugShapeRenderer& shape) {
  // The rising number settles ties between equal sorting orders, which std::sort alone would leave
  // in no fixed order. Enabling a shape again gives it a new number and so puts it on top of its
  // equals.
  shape.sequence_ = nextSequence_++;
  shapes_.push_back(&shape);
}

void DebugShapes::Unregister(DebugShapeRenderer& shape) { std::erase(shapes_, &shape); }

Vec2 DebugShapes::viewCentre() const {
  // A followed entity that no longer resolves drops the view back to the fixed centre.
  if (Entity* target = world_.Resolve(follow_)) return target->transform().position().xy();
  return centre_;
}

SDL_FRect DebugShapes::viewport() const {
  int w = 0, h = 0;
  if (renderer_) SDL_GetRendererOutputSize(renderer_, &w, &h);
  // The smaller scale fits the whole view: an output of 1000 x 1400 gives min(142.9, 100) = 100, a
  // view of 700 x 1400 with 150 pixels free on either side. Without a renderer the size stays 0 x
  // 0, and WorldToScreen then yields (0, 0) for finite points.
  const float scale = std::min(w / kViewWidth, h / kViewHeight);
  const float vw = kViewWidth * scale, vh = kViewHeight * scale;
  return {(w - vw) / 2, (h - vh) / 2, vw, vh};
}

Vec2 DebugShapes::WorldToScreen(Vec2 world) const {
  const SDL_FRect view = viewport();
  const float pixelsPerUnit = view.w / kViewWidth;
  const Vec2 centre = viewCentre();
  return {view.x + view.w / 2 + (world.x - centre.x) * pixelsPerUnit,
          view.y + view.h / 2 - (world.y - centre.y) * pixelsPerUnit};
}

void DebugShapes::Render() {
  if (!renderer_) return;
  // Equal orders keep the order in which the shapes were enabled.
  std::sort(shapes_.begin(), shapes_.end(), [](const DebugShapeRenderer* a, const DebugShapeRenderer* b) {
    return a->sortingOrder != b->sortingOrder ? a->sortingOrder < b->sortingOrder : a->sequence_ < b->sequence_;
  });
  const SDL_FRect view = viewport();
  const float pixelsPerUnit = view.w / kViewWidth;
  for (const DebugShapeRenderer* shape : shapes_) {
    const Transform& t = shape->transform();
    const Vec2 at = WorldToScreen(t.position().xy());
    // Half the size in pixels, with the x scale applied to both axes.
    const Vec2 half = shape->size * (0.5f * t.lossyScale().x * pixelsPerUnit);
    if (shape->shape == DebugShapeRenderer::Shape::Circle)
      AddCircle(at, half.x, ToSdl(shape->color));
    else
      AddRect({at.x - half.x, at.y - half.y}, {at.x + half.x, at.y + half.y}, ToSdl(shape->color));
  }
  const SDL_Rect clip{static_cast<int>(view.x), static_cast<int>(view.y), static_cast<int>(view.w),
                      static_cast<int>(view.h)};
  SDL_RenderSetClipRect(renderer_, &clip);
  // Must run while the clip is set, since the shapes have only been collected so far; the clip
  // keeps them off the letterbox bars.
  Flush();
  SDL_RenderSetClipRect(renderer_, nullptr);
}

void DebugShapes::FillScreenCircle(Vec2 centre, float radius, Color color) {
  if (!renderer_) return;
  AddCircle(centre, radius, ToSdl(color));
  Flush();
}

// A fan of triangles around a centre vertex.
void DebugShapes::AddCircle(Vec2 centre, float radius, SDL_Color color) {
  const int first = static_cast<int>(vertices_.size());
  vertices_.push_back({{centre.x, centre.y}, color, {0, 0}});
  for (int i = 0; i < kCircleSegments; ++i) {
    const Vec2 rim = centre + Vec2::FromAngle(i * 360.0f / kCircleSegments) * radius;
    vertices_.push_back({{rim.x, rim.y}, color, {0, 0}});
    // The modulo closes the ring: with first 0, the last of the 24 triangles is 0, 24, 1.
    indices_.insert(indices_.end(), {first, first + 1 + i, first + 1 + (i + 1) % kCircleSegments});
  }
}

// Two triangles sharing the diagonal from min to max. Indices count from the current end of the
// buffer, so shapes can share one batch.
void DebugShapes::AddRect(Vec2 min, Vec2 max, SDL_Color color) {
  const int first = static_cast<int>(vertices_.size());
  vertices_.push_back({{min.x, min.y}, color, {0, 0}});
  vertices_.push_back({{max.x, min.y}, color, {0, 0}});
  vertices_.push_back({{max.x, max.y}, color, {0, 0}});
  vertices_.push_back({{min.x, max.y}, color, {0, 0}});
  indices_.insert(indices_.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void DebugShapes::Flush() {
  if (!vertices_.empty())
    SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                       static_cast<int>(indices_.size()));
  // Clearing keeps the capacity, so later frames seldom need to allocate.
  vertices_.clear();
  indices_.clear();
}

}  // namespace engine
