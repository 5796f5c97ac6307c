/*
 * Turns a render system's draw list into screen-space quads and replays them. Take walks the list,
 * works out each picture's corners, texture points and colour by its renderer's kind, and passes
 * each quad to Add, which gathers quads by texture. Submit then draws those runs and can be
 * repeated without rebuilding anything. Take must come first, after the system has rendered, and
 * the textures must outlive the last Submit, since only their pointers are kept.
 */
#include "bench/support/BareBattleDraw.h"

#include <cmath>
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Entity.h"
#include "engine/render/GlyphCache.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"

namespace bench {
namespace {

using engine::Color;
using engine::Vec2;

// Clamps each channel to 0..1 before scaling, so 1.4 gives 255 instead of wrapping round in a
// byte; 0.5 gives 128.
SDL_Color Byte(Color c) {
  const auto b = [](float v) { return static_cast<Uint8>(std::lround(std::fmin(std::fmax(v, 0.0f), 1.0f) * 255)); };
  return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

// A sprite `size` world units large at `centre`, turned by `degrees`,
// mirrored when `mirrored`: the atlas's mirrored copy of the art when it
// has one, the art's texture points swapped when not.
void SpriteQuad(const engine::Sprite& s, SDL_Point page, Vec2 centre, float degrees, Vec2 size, bool mirrored,
                Color tint, const engine::Camera::Projection& view, SDL_Vertex (&quad)[4]) {
  // The mirrored copy is used only when its size equals the original's; an empty or differently
  // sized one falls back to swapping u.
  const bool mirroredCopy = mirrored && s.mirroredSource.w == s.source.w && s.mirroredSource.h == s.source.h;
  const SDL_Rect& art = mirroredCopy ? s.mirroredSource : s.source;
  // Pixels become fractions of the page: art at x 64, 32 wide, on a 512 page spans u 0.125 to
  // 0.1875.
  float u0 = static_cast<float>(art.x) / page.x, u1 = static_cast<float>(art.x + art.w) / page.x;
  const float v0 = static_cast<float>(art.y) / page.y, v1 = static_cast<float>(art.y + art.h) / page.y;
  if (mirrored && !mirroredCopy) std::swap(u0, u1);
  // The pivot is measured from the art's top-left corner; a mirrored sprite
  // turns about the same point of the mirrored art.
  const float pivotX = mirrored ? 1 - s.pivot.x : s.pivot.x;
  // Offsets from the pivot in world units: a pivot of 0.25 on a width of 2 spans -0.5 to 1.5, and
  // mirrored spans -1.5 to 0.5.
  const float left = -pivotX * size.x, right = (1 - pivotX) * size.x;
  // World y points up while pivot.y is measured down from the top, so the top edge is the positive
  // one.
  const float top = s.pivot.y * size.y, bottom = -(1 - s.pivot.y) * size.y;
  const float radians = degrees * 3.14159265f / 180.0f, c = std::cos(radians), sn = std::sin(radians);
  // Corners and texture points share one order, clockwise from the top left on an unturned sprite;
  // Add's triangles rely on it.
  const Vec2 corners[4] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
  const SDL_FPoint uv[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
  const SDL_Color colour = Byte(tint);
  for (int i = 0; i < 4; ++i) {
    // The turn is made in world space, before the view is applied: at 90 degrees a corner at (1,
    // 0) moves to (0, 1).
    const Vec2 world{centre.x + corners[i].x * c - corners[i].y * sn, centre.y + corners[i].x * sn + corners[i].y * c};
    const Vec2 screen = view.ToScreen(world);
    quad[i] = {{screen.x, screen.y}, colour, uv[i]};
  }
}

}  // namespace

// Appends two triangles that share a diagonal. Indices count from the run's size before the
// insert, so the second quad of a texture uses 4, 5, 6 and 4, 6, 7.
void BareBattleDraw::Add(SDL_Texture* texture, const SDL_Vertex (&quad)[4]) {
  Run& run = runs_[texture];
  const int first = static_cast<int>(run.vertices.size());
  run.vertices.insert(run.vertices.end(), quad, quad + 4);
  run.indices.insert(run.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

// Starts from nothing each time, so quads and counts never build up over several calls. The system
// must have an atlas set, as it is dereferenced at once.
void BareBattleDraw::Take(engine::RenderSystem& system, const engine::Camera::Projection& view) {
  runs_.clear();
  counts_ = {};
  clip_ = {static_cast<int>(std::lround(view.view.x)), static_cast<int>(std::lround(view.view.y)),
           static_cast<int>(std::lround(view.view.w)), static_cast<int>(std::lround(view.view.h))};
  const engine::SpriteAtlas& atlas = *system.atlas();
  engine::GlyphCache& glyphs = system.glyphs();
  SDL_Vertex quad[4];
  for (engine::Renderer* r : system.drawList()) {
    const engine::Transform& t = r->transform();
    const Vec2 at = t.position().xy();
    const engine::Vec3 scale = t.lossyScale();
    if (auto* sprite = dynamic_cast<engine::SpriteRenderer*>(r)) {
      const engine::Sprite& s = sprite->resolved(system);
      // A size of zero in both directions means the renderer sets none, and the art's own size is
      // used.
      const Vec2 size = sprite->size.x != 0 || sprite->size.y != 0 ? sprite->size : s.size;
      // The flip and the scale's sign combine: flipX on an x scale of -2 gives 2, so with a
      // positive y scale the sprite is not mirrored.
      const float scaleX = scale.x * (sprite->flipX ? -1.0f : 1.0f);
      SpriteQuad(s, system.AtlasPageSize(s.page), at, t.rotation(),
                 {size.x * std::abs(scaleX), size.y * std::abs(scale.y)}, (scaleX < 0) != (scale.y < 0),
                 sprite->color, view, quad);
      Add(atlas.PageTexture(s.page), quad);
      ++counts_.sprites;
    } else if (auto* particles = dynamic_cast<engine::ParticleSystem*>(r)) {
      const engine::ParticleEmitter& emitter = particles->emitter();
      const engine::Sprite s = atlas.Find(emitter.effect()->sprite);
      // World-space particles already hold world positions; the others are offsets from the
      // entity, which is added here. The entity's turn and scale are not applied to either.
      const Vec2 origin = emitter.effect()->worldSpace ? Vec2{} : at;
      for (int i = 0; i < emitter.count(); ++i) {
        const float size = emitter.SizeOf(i);
        SpriteQuad(s, system.AtlasPageSize(s.page), origin + emitter.PositionOf(i), emitter.RotationOf(i),
                   {size, size}, false, emitter.ColorOf(i), view, quad);
        Add(atlas.PageTexture(s.page), quad);
        ++counts_.particles;
      }
    } else if (auto* text = dynamic_cast<engine::TextRenderer*>(r)) {
      // Numbers stand upright, centred on their entity, at their size on the screen.
      const float pixelsPerUnit = view.pixelsPerUnit * (scale.x + scale.y) * 0.5f;
      // Rounded to whole pixels and kept to at least 1: a size of 0.3 at 64 pixels per unit is
      // 19.2, so 19. An outline that exists likewise never rounds away to nothing.
      const int pixels = std::max(1, static_cast<int>(std::lround(text->size * pixelsPerUnit)));
      const int outline =
          text->outlineWidth > 0 ? std::max(1, static_cast<int>(std::lround(text->outlineWidth * pixelsPerUnit))) : 0;
      const engine::GlyphStyle style = engine::GlyphStyle::Of(pixels, outline, text->color, text->outlineColor);
      // The width is summed before placing anything, because centring needs the total. Characters
      // with no glyph are skipped here and in the drawing loop alike, so the two passes agree.
      float width = 0;
      for (char digit : text->text)
        if (const auto* g = glyphs.Find(static_cast<unsigned char>(digit), style)) width += g->advance;
      const Vec2 centre = view.ToScreen(at);
      // The pen starts on a whole pixel: a width of 25 centred on 100 starts at 87, not 87.5.
      float penX = std::floor(centre.x - width * 0.5f);
      const float top = std::floor(centre.y - glyphs.LineHeight(pixels) * 0.5f);
      for (char digit : text->text) {
        const auto* g = glyphs.Find(static_cast<unsigned char>(digit), style);
        if (!g) continue;
        const float x0 = penX + g->offsetX, y0 = top + g->offsetY, x1 = x0 + g->source.w, y1 = y0 + g->source.h;
        // Held as a float so that the divisions below keep their fractions.
        const float page = engine::GlyphCache::kPageSize;
        const float u0 = g->source.x / page, u1 = (g->source.x + g->source.w) / page;
        const float v0 = g->source.y / page, v1 = (g->source.y + g->source.h) / page;
        // The fill and outline colours are part of the glyph's style, so white vertices leave its
        // picture untinted.
        const SDL_Color white{255, 255, 255, 255};
        const SDL_Vertex glyph[4] = {{{x0, y0}, white, {u0, v0}}, {{x1, y0}, white, {u1, v0}},
                                     {{x1, y1}, white, {u1, v1}}, {{x0, y1}, white, {u0, v1}}};
        // A glyph without a picture, such as a space, adds no quad but still moves the pen on.
        if (g->source.w > 0) {
          Add(glyphs.PageTexture(g->page), glyph);
          ++counts_.glyphs;
        }
        penX += g->advance;
      }
    } else if (auto* line = dynamic_cast<engine::LineRenderer*>(r)) {
      const SDL_Color colour = Byte(line->color);
      const float half = line->width * 0.5f * view.pixelsPerUnit;
      // Each neighbouring pair of points makes one band, so 3 points give 2. Writing i + 1 < size
      // keeps an empty list from wrapping below zero.
      for (size_t i = 0; i + 1 < line->positions.size(); ++i) {
        const auto point = [&](size_t k) {
          const engine::Vec3 p = line->positions[k];
          return view.ToScreen(line->useWorldSpace ? p.xy() : t.TransformPoint(p).xy());
        };
        const Vec2 a = point(i), b = point(i + 1), along = (b - a).Normalized();
        const Vec2 side = Vec2{-along.y, along.x} * half;
        const SDL_Vertex band[4] = {{{a.x + side.x, a.y + side.y}, colour, {0, 0}},
                                    {{b.x + side.x, b.y + side.y}, colour, {0, 0}},
                                    {{b.x - side.x, b.y - side.y}, colour, {0, 0}},
                                    {{a.x - side.x, a.y - side.y}, colour, {0, 0}}};
        // Without a texture SDL fills with the vertex colours alone, so the zero texture points do
        // not matter and all lines share one run.
        Add(nullptr, band);
        ++counts_.lines;
      }
    } else if (dynamic_cast<engine::SkeletonAnimation*>(r)) {
      ++counts_.rigsLeftOut;
    }
  }
}

// Runs go out in the map's order of texture pointers, not in draw order, so overlapping pictures
// from different textures may stack differently than in the frame. The clip is lifted at the end
// so that later drawing is not cut to this view.
void BareBattleDraw::Submit(SDL_Renderer* renderer) const {
  SDL_RenderSetClipRect(renderer, &clip_);
  for (const auto& [texture, run] : runs_)
    SDL_RenderGeometry(renderer, texture, run.vertices.data(), static_cast<int>(run.vertices.size()),
                       run.indices.data(), static_cast<int>(run.indices.size()));
  SDL_RenderSetClipRect(renderer, nullptr);
}

}  // namespace bench
