#include "engine/render/TextRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Entity.h"
#include "engine/core/Utf8.h"
#include "engine/render/GlyphCache.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteBatch.h"

namespace engine {
namespace {

// Scales of x and y this close, relative to the larger, count as even.
constexpr float kEvenScale = 0.1f;

}  // namespace

void TextRenderer::SetAlpha(float alpha) {
  color.a = alpha;
  outlineColor.a = alpha;
}

GlyphStyle TextRenderer::Style() const {
  return GlyphStyle::Of(pixelSize_, outlinePixels_, color, outlineColor);
}

bool TextRenderer::Prepare(const Camera::Projection& view, RenderSystem& system) {
  if (text.empty() || size <= 0) return false;
  GlyphCache& glyphs = system.glyphs();
  const Transform& t = transform();
  const Vec3 scale = t.lossyScale();
  const float rotation = t.rotation();
  // An upright text scaled about evenly (a number's punch) is rendered at the
  // size it is drawn, rounded to whole pixels, and its glyphs are placed on
  // whole pixels: the software renderer then copies them instead of
  // stretching them. A punch passes through a handful of sizes, each rendered
  // once. Turned, mirrored or squashed text keeps glyphs of its own size on
  // stretched quads.
  const bool copied = rotation == 0 && scale.x > 0 && scale.y > 0 &&
                      std::abs(scale.x - scale.y) <= kEvenScale * std::max(scale.x, scale.y);
  const float drawnScale = copied ? (scale.x + scale.y) * 0.5f : 1.0f;
  const float pixelsPerUnit = view.pixelsPerUnit * drawnScale;
  pixelSize_ = std::max(1, static_cast<int>(std::lround(size * pixelsPerUnit)));
  outlinePixels_ =
      outlineWidth > 0 ? std::max(1, static_cast<int>(std::lround(outlineWidth * pixelsPerUnit))) : 0;
  const GlyphStyle style = Style();
  widthPixels_ = 0;
  for (size_t i = 0; i < text.size();) {
    if (const GlyphCache::Glyph* g = glyphs.Find(NextCodepoint(text, i), style)) widthPixels_ += g->advance;
  }
  const float lineHeight = static_cast<float>(glyphs.LineHeight(pixelSize_));
  if (lineHeight <= 0) return false;

  const Vec2 origin = view.ToScreen(t.position().xy());
  if (copied) {
    axisX_ = {1, 0};
    axisY_ = {0, 1};
    // The pixel the software renderer would copy the unsnapped line to.
    lineStart_ = {std::floor(origin.x - widthPixels_ * 0.5f), std::floor(origin.y - lineHeight * 0.5f)};
  } else {
    const float unitsPerFontPixel = size / pixelSize_;
    const Vec2 right = Vec2::FromAngle(rotation);
    // On the screen y grows downwards, so the world's up is the screen's minus y.
    axisX_ = Vec2{right.x, -right.y} * (scale.x * unitsPerFontPixel * view.pixelsPerUnit);
    axisY_ = Vec2{right.y, right.x} * (scale.y * unitsPerFontPixel * view.pixelsPerUnit);
    // The line is centred on the entity: the pen starts half a line left and up.
    lineStart_ = origin - axisX_ * (widthPixels_ * 0.5f) - axisY_ * (lineHeight * 0.5f);
  }

  const float reach = (std::abs(widthPixels_ * axisX_.x) + std::abs(lineHeight * axisY_.x) +
                       std::abs(widthPixels_ * axisX_.y) + std::abs(lineHeight * axisY_.y)) * 0.5f;
  return origin.x + reach >= view.view.x && origin.x - reach <= view.view.x + view.view.w &&
         origin.y + reach >= view.view.y && origin.y - reach <= view.view.y + view.view.h;
}

// One quad per glyph: the glyphs carry their colours, outline and fade, so
// the quads are opaque white.
void TextRenderer::Emit(SpriteBatch& batch, RenderSystem& system) {
  GlyphCache& glyphs = system.glyphs();
  const GlyphStyle style = Style();
  const SDL_Color c{255, 255, 255, 255};
  const auto at = [&](float x, float y) {
    const Vec2 p = lineStart_ + axisX_ * x + axisY_ * y;
    return SDL_FPoint{p.x, p.y};
  };
  float penX = 0;
  for (size_t i = 0; i < text.size();) {
    const GlyphCache::Glyph* g = glyphs.Find(NextCodepoint(text, i), style);
    if (!g) continue;
    if (g->source.w > 0) {
      const float x0 = penX + g->offsetX, y0 = static_cast<float>(g->offsetY);
      const float x1 = x0 + g->source.w, y1 = y0 + g->source.h;
      const float page = GlyphCache::kPageSize;
      const float u0 = g->source.x / page, u1 = (g->source.x + g->source.w) / page;
      const float v0 = g->source.y / page, v1 = (g->source.y + g->source.h) / page;
      const SDL_Vertex quad[4] = {{at(x0, y0), c, {u0, v0}}, {at(x1, y0), c, {u1, v0}},
                                  {at(x1, y1), c, {u1, v1}}, {at(x0, y1), c, {u0, v1}}};
      batch.AddQuad({TextureKey::Source::GlyphPage, g->page}, quad);
    }
    penX += g->advance;
  }
}

void TextRenderer::Fields(FieldList<TextRenderer>& f) {
  f.Include<Renderer>()
      .Field("text", &TextRenderer::text)
      .Field("size", &TextRenderer::size)
      .Field("color", &TextRenderer::color)
      .Field("outlineWidth", &TextRenderer::outlineWidth)
      .Field("outlineColor", &TextRenderer::outlineColor);
}

}  // namespace engine
