#include "engine/render/GlyphCache.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr int kGap = 1;  // clear pixels between glyphs so filtering never bleeds

}  // namespace

GlyphCache::GlyphCache(std::string fontFile) : fontFile_(std::move(fontFile)) {}

GlyphCache::~GlyphCache() {
  SetRenderer(nullptr);
  for (Page& page : pages_) SDL_FreeSurface(page.pixels);
  for (Face& face : faces_)
    if (face.font) TTF_CloseFont(face.font);
}

void GlyphCache::SetRenderer(SDL_Renderer* renderer) {
  for (Page& page : pages_) {
    if (page.texture) SDL_DestroyTexture(page.texture);
    page.texture = nullptr;
    page.dirty = true;
  }
  renderer_ = renderer;
}

GlyphCache::Face* GlyphCache::FaceFor(int pixelSize, int outline) {
  for (Face& face : faces_)
    if (face.pixelSize == pixelSize && face.outline == outline) return face.font ? &face : nullptr;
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
  faces_.push_back(std::move(face));
  return faces_.back().font ? &faces_.back() : nullptr;
}

const GlyphCache::Glyph* GlyphCache::Find(char32_t codepoint, int pixelSize, int outline) {
  if (pixelSize <= 0) return nullptr;
  Face* face = FaceFor(pixelSize, outline);
  if (!face) return nullptr;
  auto found = face->glyphs.find(codepoint);
  if (found == face->glyphs.end()) found = face->glyphs.emplace(codepoint, Render(*face, codepoint)).first;
  return &found->second;
}

int GlyphCache::LineHeight(int pixelSize, int outline) {
  Face* face = pixelSize > 0 ? FaceFor(pixelSize, outline) : nullptr;
  return face ? TTF_FontHeight(face->font) : 0;
}

GlyphCache::Glyph GlyphCache::Render(Face& face, char32_t codepoint) {
  Glyph glyph;
  if (TTF_GlyphMetrics32(face.font, codepoint, nullptr, nullptr, nullptr, nullptr, &glyph.advance) != 0) return glyph;
  // The cell is the glyph on a whole line; an outline widens it on every side.
  glyph.offsetX = -face.outline;
  glyph.offsetY = -face.outline;
  SDL_Surface* cell = TTF_RenderGlyph32_Blended(face.font, codepoint, SDL_Color{255, 255, 255, 255});
  ++glyphsRendered_;
  if (!cell) return glyph;
  if (cell->w > 0 && cell->h > 0 && !Place(cell, glyph))
    Log::Warning("GlyphCache: a glyph of " + std::to_string(face.pixelSize) + " px does not fit on a page");
  SDL_FreeSurface(cell);
  return glyph;
}

bool GlyphCache::Place(SDL_Surface* cell, Glyph& glyph) {
  if (cell->w + kGap > kPageSize || cell->h + kGap > kPageSize) return false;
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
  if (page.shelfX + cell->w + kGap > kPageSize) {
    page.shelfY += page.shelfHeight;
    page.shelfX = 0;
    page.shelfHeight = 0;
  }
  if (page.shelfY + cell->h + kGap > kPageSize) return false;
  at = {page.shelfX + kGap, page.shelfY + kGap, cell->w, cell->h};
  SDL_SetSurfaceBlendMode(cell, SDL_BLENDMODE_NONE);
  SDL_BlitSurface(cell, nullptr, page.pixels, &at);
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
  if (page.texture && page.dirty) {
    SDL_UpdateTexture(page.texture, nullptr, page.pixels->pixels, page.pixels->pitch);
    page.dirty = false;
  }
  return page.texture;
}

}  // namespace engine
