/*
 * Rasterises glyphs on demand and stores them on shared pages, keyed by style and codepoint. Find
 * is the way in: a miss at full alpha renders the glyph through the font library, while a faded
 * one is derived from the pixels of its opaque twin. Both end in Place, which copies the cell onto
 * the first page with room. The pages live in surfaces in memory, and PageTexture uploads them
 * lazily, so a change of renderer loses only the textures and not the glyphs.
 */
#include "engine/render/GlyphCache.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/SpriteBatch.h"

namespace engine {
namespace {

constexpr int kGap = 1;  // clear pixels between glyphs so filtering never bleeds

Uint32 Rgb(Color c) {
  const SDL_Color b = ToSdlColor(c);
  return Uint32(b.r) << 16 | Uint32(b.g) << 8 | b.b;
}

SDL_Color Opaque(Uint32 rgb) {
  return {Uint8(rgb >> 16), Uint8(rgb >> 8), Uint8(rgb), 255};
}

// `top` laid over `bottom` with its corner at (`at`, `at`) in `bottom`'s
// cell, as a new cell large enough for both; all three are RGBA32.
SDL_Surface* LaidOver(SDL_Surface* top, SDL_Surface* bottom, int at) {
  const int w = std::max(bottom->w, at + top->w), h = std::max(bottom->h, at + top->h);
  SDL_Surface* cell = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  if (!cell) return nullptr;
  SDL_FillRect(cell, nullptr, 0);
  // Blending is switched off so that the blit copies colour and alpha unchanged instead of mixing
  // them with the empty cell.
  SDL_SetSurfaceBlendMode(bottom, SDL_BLENDMODE_NONE);
  SDL_BlitSurface(bottom, nullptr, cell, nullptr);
  const auto pixel = [](SDL_Surface* s, int x, int y) {
    return static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4;
  };
  for (int y = 0; y < top->h; ++y) {
    for (int x = 0; x < top->w; ++x) {
      const Uint8* over = pixel(top, x, y);
      // Half coverage of a letter over a solid outline gives a = 0.5, b = 0.5 and out = 1: an
      // opaque pixel halfway between the two colours.
      Uint8* under = pixel(cell, x + at, y + at);
      // Straight alpha: the letters' colour covers the outline by their coverage.
      const float a = over[3] / 255.0f, b = under[3] / 255.0f * (1 - a), out = a + b;
      // Both pixels are fully clear here, and the division below would be by zero.
      if (out <= 0) continue;
      for (int k = 0; k < 3; ++k) under[k] = static_cast<Uint8>((over[k] * a + under[k] * b) / out + 0.5f);
      under[3] = static_cast<Uint8>(out * 255 + 0.5f);
    }
  }
  return cell;
}

}  // namespace

// Brings equal looks to equal keys. Alpha is rounded to one of a fixed number of steps, so a
// smooth fade makes a bounded number of styles, and the outline colour is zeroed when there is no
// outline, so that it cannot split the cache.
GlyphStyle GlyphStyle::Of(int pixelSize, int outline, Color color, Color outlineColor) {
  const int step = static_cast<int>(std::lround(Clamp01(color.a) * kFadeSteps));
  return {pixelSize, std::max(0, outline), Rgb(color), outline > 0 ? Rgb(outlineColor) : 0,
          static_cast<Uint8>(step * 255 / kFadeSteps)};
}

GlyphStyle GlyphStyle::Opaque() const {
  GlyphStyle opaque = *this;
  opaque.alpha = 255;
  return opaque;
}

GlyphCache::GlyphCache(std::string fontFile) : fontFile_(std::move(fontFile)) {}

GlyphCache::~GlyphCache() {
  // Destroys the page textures; the surfaces and fonts are freed after it.
  SetRenderer(nullptr);
  for (Page& page : pages_) SDL_FreeSurface(page.pixels);
  for (Face& face : faces_)
    if (face.font) TTF_CloseFont(face.font);
}

void GlyphCache::SetRenderer(SDL_Renderer* renderer) {
  for (Page& page : pages_) {
    if (page.texture) SDL_DestroyTexture(page.texture);
    page.texture = nullptr;
    // A texture made for the next renderer starts without content, so the whole page has to be
    // uploaded again.
    page.dirty = true;
  }
  renderer_ = renderer;
}

// Fonts are kept per size and outline because the outline is a setting of the opened font. A font
// that fails to open is remembered as null and not tried again, whereas a failed start of the
// library is retried on the next call.
TTF_Font* GlyphCache::FontFor(int pixelSize, int outline) {
  for (Face& face : faces_)
    if (face.pixelSize == pixelSize && face.outline == outline) return face.font;
  if (!TTF_WasInit() && TTF_Init() != 0) {
    Log::Error(std::string("GlyphCache: cannot start the font library: ") + TTF_GetError());
    return nullptr;
  }
  Face face;
  face.pixelSize = pixelSize;
  face.outline = outline;
  face.font = TTF_OpenFont(fontFile_.c_str(), pixelSize);
  if (!face.font && !reportedFont_) {
    reportedFont_ = true;
    Log::Error("GlyphCache: cannot open font '" + fontFile_ + "': " + TTF_GetError());
  }
  if (face.font && outline > 0) TTF_SetFontOutline(face.font, outline);
  faces_.push_back(face);
  return face.font;
}

// A text asks for all its glyphs in one style: the last style found is tried first.
GlyphCache::Styled& GlyphCache::StyledFor(const GlyphStyle& style) {
  if (lastStyled_ < styles_.size() && styles_[lastStyled_].style == style) return styles_[lastStyled_];
  // When nothing matches, the loop leaves lastStyled_ at the old size, which is the index of the
  // style appended next.
  for (lastStyled_ = 0; lastStyled_ < styles_.size(); ++lastStyled_)
    if (styles_[lastStyled_].style == style) return styles_[lastStyled_];
  styles_.push_back({style, {}});
  return styles_.back();
}

const GlyphCache::Glyph* GlyphCache::Find(char32_t codepoint, const GlyphStyle& style) {
  if (style.pixelSize <= 0) return nullptr;
  Styled& styled = StyledFor(style);
  auto found = styled.glyphs.find(codepoint);
  if (found != styled.glyphs.end()) return &found->second;
  TTF_Font* letters = FontFor(style.pixelSize, 0);
  // Nothing is stored without a font, so the lookup starts over next time.
  if (!letters) return nullptr;
  Glyph glyph;
  if (style.alpha == 255) {
    glyph = Render(style, letters, codepoint);
  } else {
    // Recurses one level at most, since the opaque style has alpha 255 and takes the other branch.
    const Glyph* opaque = Find(codepoint, style.Opaque());  // may add a style: `styled` is looked up again
    glyph = opaque ? Faded(*opaque, style.alpha) : Glyph{};
  }
  // Glyphs that came out empty are stored as well, so a character that cannot be drawn is not
  // rendered again on each request.
  return &StyledFor(style).glyphs.emplace(codepoint, glyph).first->second;
}

// A copy of the opaque glyph's pixels with their alpha scaled; fully faded
// glyphs keep no pixels.
GlyphCache::Glyph GlyphCache::Faded(const Glyph& opaque, Uint8 alpha) {
  Glyph glyph = opaque;
  // Cleared first, so that each early return gives a glyph that still advances the text but has
  // nothing to draw.
  glyph.source = {0, 0, 0, 0};
  if (alpha == 0 || opaque.source.w <= 0) return glyph;
  SDL_Surface* cell = SDL_CreateRGBSurfaceWithFormat(0, opaque.source.w, opaque.source.h, 32, SDL_PIXELFORMAT_RGBA32);
  if (!cell) return glyph;
  SDL_Surface* page = pages_[opaque.page].pixels;
  for (int y = 0; y < cell->h; ++y) {
    const Uint8* from = static_cast<const Uint8*>(page->pixels) + (opaque.source.y + y) * page->pitch + opaque.source.x * 4;
    Uint8* to = static_cast<Uint8*>(cell->pixels) + y * cell->pitch;
    for (int x = 0; x < cell->w * 4; x += 4) {
      to[x] = from[x], to[x + 1] = from[x + 1], to[x + 2] = from[x + 2];
      // Adding 127 rounds to the nearest value: 201 at alpha 128 becomes 101, where plain division
      // would give 100.
      to[x + 3] = static_cast<Uint8>((from[x + 3] * alpha + 127) / 255);
    }
  }
  if (!Place(cell, glyph)) Log::Warning("GlyphCache: a faded glyph does not fit on a page");
  SDL_FreeSurface(cell);
  return glyph;
}

int GlyphCache::LineHeight(int pixelSize) {
  TTF_Font* font = pixelSize > 0 ? FontFor(pixelSize, 0) : nullptr;
  return font ? TTF_FontHeight(font) : 0;
}

SDL_Surface* GlyphCache::RenderCell(TTF_Font* font, char32_t codepoint, Uint32 rgb) {
  SDL_Surface* rendered = TTF_RenderGlyph32_Blended(font, codepoint, Opaque(rgb));
  ++glyphsRendered_;
  if (!rendered) return nullptr;
  // LaidOver and Faded address the bytes as red, green, blue and alpha, so the library's own pixel
  // format has to be converted first.
  SDL_Surface* cell = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(rendered);
  return cell;
}

GlyphCache::Glyph GlyphCache::Render(const GlyphStyle& style, TTF_Font* letters, char32_t codepoint) {
  Glyph glyph;
  // Without metrics the glyph stays empty.
  if (TTF_GlyphMetrics32(letters, codepoint, nullptr, nullptr, nullptr, nullptr, &glyph.advance) != 0) return glyph;
  SDL_Surface* cell = RenderCell(letters, codepoint, style.color);
  if (cell && style.outline > 0) {
    // The cell is the glyph on a whole line; its outline widens it on every
    // side, so the letters sit `outline` pixels in from the outline's corner.
    TTF_Font* outlined = FontFor(style.pixelSize, style.outline);
    // If the outlined version cannot be rendered, the plain letters are used with no offset.
    SDL_Surface* outline = outlined ? RenderCell(outlined, codepoint, style.outlineColor) : nullptr;
    if (outline) {
      SDL_Surface* composed = LaidOver(cell, outline, style.outline);
      SDL_FreeSurface(outline);
      SDL_FreeSurface(cell);
      cell = composed;
      // The negative offset moves the larger cell up and left, so the letters land where they
      // would without an outline.
      glyph.offsetX = glyph.offsetY = -style.outline;
    }
  }
  if (!cell) return glyph;
  if (cell->w > 0 && cell->h > 0 && !Place(cell, glyph))
    Log::Warning("GlyphCache: a glyph of " + std::to_string(style.pixelSize) + " px does not fit on a page");
  SDL_FreeSurface(cell);
  return glyph;
}

bool GlyphCache::Place(SDL_Surface* cell, Glyph& glyph) {
  // Refuses what even an empty page could not hold, so a page added below is certain to take the
  // cell.
  if (cell->w + kGap > kPageSize || cell->h + kGap > kPageSize) return false;
  // The bound is one past the last page: that extra round appends a new page and places the cell
  // there. Earlier pages come first, which fills the space left at their ends.
  for (size_t i = 0; i <= pages_.size(); ++i) {
    if (i == pages_.size()) {
      Page page;
      page.pixels = SDL_CreateRGBSurfaceWithFormat(0, kPageSize, kPageSize, 32, SDL_PIXELFORMAT_RGBA32);
      SDL_FillRect(page.pixels, nullptr, SDL_MapRGBA(page.pixels->format, 255, 255, 255, 0));
      pages_.push_back(page);
    }
    if (PlaceOn(pages_[i], cell, glyph.source)) {
      glyph.page = static_cast<int>(i);
      return true;
    }
  }
  return false;
}

// Shelves: glyphs left to right along a row as high as its tallest glyph.
bool GlyphCache::PlaceOn(Page& page, SDL_Surface* cell, SDL_Rect& at) {
  // The row is full, so the next shelf starts below the tallest glyph of this one. Shelves are not
  // revisited.
  if (page.shelfX + cell->w + kGap > kPageSize) {
    page.shelfY += page.shelfHeight;
    page.shelfX = 0;
    page.shelfHeight = 0;
  }
  if (page.shelfY + cell->h + kGap > kPageSize) return false;
  // The gap lies to the left of and above each cell, which also separates it from the neighbours
  // placed later to its right and below.
  at = {page.shelfX + kGap, page.shelfY + kGap, cell->w, cell->h};
  // Without blending the cell's alpha is stored as it is, ready to be blended when the page is
  // drawn.
  SDL_SetSurfaceBlendMode(cell, SDL_BLENDMODE_NONE);
  SDL_BlitSurface(cell, nullptr, page.pixels, &at);
  // SDL_BlitSurface writes the clipped rectangle back into its target argument, so the size is set
  // again.
  at.w = cell->w;
  at.h = cell->h;
  page.shelfX += cell->w + kGap;
  page.shelfHeight = std::max(page.shelfHeight, cell->h + kGap);
  page.dirty = true;
  return true;
}

SDL_Surface* GlyphCache::PageSurface(int page) const {
  return page >= 0 && page < pageCount() ? pages_[page].pixels : nullptr;
}

SDL_Texture* GlyphCache::PageTexture(int index) {
  if (!renderer_ || index < 0 || index >= pageCount()) return nullptr;
  Page& page = pages_[index];
  if (!page.texture) {
    page.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, kPageSize, kPageSize);
    if (!page.texture) Log::Error(std::string("GlyphCache: cannot create a page texture: ") + SDL_GetError());
    if (page.texture) SDL_SetTextureBlendMode(page.texture, SDL_BLENDMODE_BLEND);
  }
  // Uploads the whole page once, however many glyphs were added since the last call; a clean page
  // costs nothing.
  if (page.texture && page.dirty) {
    SDL_UpdateTexture(page.texture, nullptr, page.pixels->pixels, page.pixels->pitch);
    page.dirty = false;
  }
  return page.texture;
}

}  // namespace engine
