/*
 * Lays out text and draws it in one of two ways. A label starts with its whole block rendered to
 * one texture; once its text changes after a drawing, it switches to single glyphs from a cache
 * and stays with them. Draw settles the term, the pixel size and whether anything differs from
 * drawn_, then calls Render or LayOut if needed. Both ways place the block by texturePixels_,
 * which LayOut sets.
 */
#include "engine/ui/Label.h"

#include <SDL2/SDL_ttf.h>

#include <cmath>

#include "engine/core/Utf8.h"
#include "engine/core/World.h"
#include "engine/i18n/Localization.h"
#include "engine/templates/FieldCodec.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFonts.h"
#include "engine/ui/UiPainter.h"
#include "engine/ui/UiRenderer.h"

namespace engine {
namespace {
Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(Clamp01(v) * 255)); }
}  // namespace

void Label::Fields(FieldList<Label>& f) {
  f.Include<Graphic>().Field("text", &Label::text).Field("fontSize", &Label::fontSize);
  f.Field("bold", &Label::bold).Field("alignment", &Label::alignment).Field("wrap", &Label::wrap);
  f.Field("richText", &Label::richText).Field("term", &Label::term);
  f.Field("bestFit", &Label::bestFit).Field("minFontSize", &Label::minFontSize);
}

// Marks the term as resolved, so text set later by hand is not overwritten at the next draw.
void Label::SetTerm(std::string value) {
  term = std::move(value);
  text = Localization::Text(term);
  resolvedTerm_ = term;
}

void Label::OnEnable() { ResolveTerm(); }

void Label::ResolveTerm() {
  if (term.empty() || term == resolvedTerm_) return;
  // Without any texts (a bare test world) an authored label keeps its words.
  text = Localization::Text(term, text);
  resolvedTerm_ = term;
}

TextLayout Label::Lay(const TextMeasure& measure, float pixelsPerUnit) const {
  std::vector<RichTextRun> runs;
  TextLayout layout;
  LayInto(measure, pixelsPerUnit, runs, layout);
  return layout;
}

// A wrap width of 0 stands for no wrapping. The caller's buffers are refilled, so a label drawn
// often can keep their storage.
void Label::LayInto(const TextMeasure& measure, float pixelsPerUnit, std::vector<RichTextRun>& runs,
                    TextLayout& layout) const {
  const RectTransform* rect = rectTransform();
  const float wrapWidth = wrap && rect ? rect->rect().width * pixelsPerUnit : 0;
  if (richText) {
    ParseRichText(text, color, bold, runs);
  } else {
    runs.resize(1);
    runs[0].text.assign(text);
    runs[0].color = color;
    runs[0].bold = bold;
  }
  TextLayout::Build(runs, measure, wrapWidth, layout);
}

void Label::Draw(UiPainter& painter, Color tint) {
  const RectTransform* rect = rectTransform();
  ResolveTerm();
  if (!rect || text.empty()) return;
  const float ppu = painter.pixelsPerUnit();
  // Serves the comparison only, so that a new width counts as a change; the layout itself reads
  // the rectangle again.
  const int wrapPixels = wrap ? static_cast<int>(std::lround(rect->rect().width * ppu)) : 0;
  int pixelSize = static_cast<int>(std::lround(fontSize * ppu));
  if (bestFit) pixelSize = FittedPixelSize(painter, pixelSize, rect->rect().size() * ppu);
  // Compared in place: a key made every frame would copy a long text each time.
  const bool unchanged = drawn_.text == text && drawn_.color == color && drawn_.bold == bold &&
                         drawn_.alignment == alignment && drawn_.richText == richText &&
                         drawn_.pixelSize == pixelSize && drawn_.wrapPixels == wrapPixels;
  // The test on pixelSize keeps the first drawing from counting as a change of text. The texture
  // is given up here, as the label will not draw with it again.
  if (!drawsGlyphs_ && drawn_.pixelSize > 0 && drawn_.text != text) {
    drawsGlyphs_ = true;
    painter.ForgetText(this);
  }
  if (drawsGlyphs_) {
    if (!unchanged) LayOut(painter, {text, color, bold, alignment, richText, pixelSize, wrapPixels});
  } else {
    // A reference to the painter's own entry, which Render replaces. It is also null after a
    // failed rendering, and then the next draw tries again.
    SDL_Texture*& texture = painter.TextTextureOf(this);
    if (!texture || !unchanged)
      Render(painter, {text, color, bold, alignment, richText, pixelSize, wrapPixels}, texture);
    if (!texture) return;
  }
  // An empty block has nothing to show, and DrawGlyphs divides by both sizes.
  if (texturePixels_.x <= 0 || texturePixels_.y <= 0) return;

  // The text block sits in the rectangle by its alignment, and grows and
  // shrinks with the scale the rectangle is drawn at (a punching button).
  const UiRect box = rect->canvasRect();
  const Vec2 scale = rect->mapping().scale;
  // 120 font pixels at 2 pixels per unit and a scale of 1.1 come to 66 canvas units.
  const Vec2 size{texturePixels_.x / ppu * scale.x, texturePixels_.y / ppu * scale.y};
  const Vec2 at = AnchorFraction(alignment);
  const UiRect block{box.x + (box.width - size.x) * at.x, box.y + (box.height - size.y) * at.y, size.x, size.y};
  if (drawsGlyphs_)
    DrawGlyphs(painter, block, tint);
  else
    painter.DrawTexture(painter.TextTextureOf(this), block, tint);
}

void Label::LayOut(UiPainter& painter, const Drawn& key) {
  drawn_ = key;
  const FontMeasure measure(painter.fonts(), key.pixelSize);
  LayInto(measure, painter.pixelsPerUnit(), runs_, layout_);
  texturePixels_ = {std::ceil(layout_.width()), std::ceil(layout_.height())};
}

void Label::DrawGlyphs(UiPainter& painter, const UiRect& block, Color tint) {
  // Font pixels to canvas units, as the block is drawn.
  const float toX = block.width / texturePixels_.x, toY = block.height / texturePixels_.y;
  const float alignX = AnchorFraction(drawn_.alignment).x;
  const float top = block.max().y;
  for (const PlacedRun& run : layout_.runs) {
    GlyphCache& glyphs = painter.glyphs(run.bold);
    const GlyphStyle style = GlyphStyle::Of(drawn_.pixelSize, 0, run.color);
    // Each line is aligned within the block: one 60 wide in a block of 100, centred, starts at 20.
    float penX = std::round((layout_.width() - layout_.lineWidths[run.line]) * alignX + run.x);
    const float lineTop = std::round(run.line * layout_.lineHeight);
    // NextCodepoint moves i on, so the loop has no step of its own.
    for (size_t i = 0; i < run.text.size();) {
      const GlyphCache::Glyph* g = glyphs.Find(NextCodepoint(run.text, i), style);
      if (!g) continue;
      // A glyph without a picture, such as a space, only moves the pen.
      if (g->source.w > 0) {
        // Lines run down from the top while canvas y runs up, so a glyph's lower edge lies y plus
        // its height below top.
        const float x = penX + g->offsetX, y = lineTop + g->offsetY;
        painter.DrawGlyph(glyphs, *g,
                          {block.x + x * toX, top - (y + g->source.h) * toY, g->source.w * toX, g->source.h * toY},
                          tint);
      }
      penX += g->advance;
    }
  }
  painter.FlushGlyphs();
}

void Label::Render(UiPainter& painter, const Drawn& key, SDL_Texture*& texture) {
  if (texture) SDL_DestroyTexture(texture);
  // Cleared at once, so that an early return leaves null and not a destroyed texture.
  texture = nullptr;
  LayOut(painter, key);
  const TextLayout& layout = layout_;
  const int w = static_cast<int>(texturePixels_.x);
  const int h = static_cast<int>(texturePixels_.y);
  if (w <= 0 || h <= 0) return;
  SDL_Surface* block = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!block) return;
  SDL_FillRect(block, nullptr, SDL_MapRGBA(block->format, 0, 0, 0, 0));
  const float alignX = AnchorFraction(key.alignment).x;
  for (const PlacedRun& run : layout.runs) {
    TTF_Font* font = painter.fonts().Get(key.pixelSize, run.bold);
    if (!font || run.text.empty()) continue;
    const SDL_Color c{Channel(run.color.r), Channel(run.color.g), Channel(run.color.b), Channel(run.color.a)};
    SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font, run.text.c_str(), c);
    if (!glyphs) continue;
    const float lineStart = (layout.width() - layout.lineWidths[run.line]) * alignX;
    SDL_Rect to{static_cast<int>(std::lround(lineStart + run.x)),
                static_cast<int>(std::lround(run.line * layout.lineHeight)), glyphs->w, glyphs->h};
    // Copies colour and alpha as they are. Blending onto the clear block would darken the soft
    // edges, which are blended once more when the texture is drawn.
    SDL_SetSurfaceBlendMode(glyphs, SDL_BLENDMODE_NONE);
    SDL_BlitSurface(glyphs, nullptr, block, &to);
    SDL_FreeSurface(glyphs);
  }
  texture = SDL_CreateTextureFromSurface(painter.renderer(), block);
  if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_FreeSurface(block);
}

int Label::FittedPixelSize(UiPainter& painter, int pixels, Vec2 boxPixels) {
  if (fit_.text == text && fit_.pixels == pixels && fit_.box == boxPixels) return fit_.fitted;
  const int smallest = std::max(1, static_cast<int>(std::lround(minFontSize * painter.pixelsPerUnit())));
  int size = pixels;
  // A tenth smaller each try: a handful of layouts, once per text and size.
  while (size > smallest) {
    const FontMeasure measure(painter.fonts(), size);
    LayInto(measure, painter.pixelsPerUnit(), runs_, layout_);
    if (layout_.width() <= boxPixels.x + 0.5f && layout_.height() <= boxPixels.y + 0.5f) break;
    // From 38 the sizes go 34, 30, 27 and so on; size - 1 makes sure that each try is smaller. The
    // smallest size is taken without a layout, even if the text is still too big for the box.
    size = std::max(smallest, std::min(size - 1, static_cast<int>(size * 0.9f)));
  }
  fit_ = {text, pixels, boxPixels, size};
  return size;
}

void Label::OnDestroy() {
  // The text's texture is kept under this label's pointer, so it has to go with the label. A world
  // without a renderer has nothing to drop.
  if (auto* drawing = world().FindSystem<UiRenderer>()) drawing->ForgetText(this);
}

}  // namespace engine
