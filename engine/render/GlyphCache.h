#pragma once
#include <SDL2/SDL_render.h>
#include <SDL2/SDL_ttf.h>

#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

// Every glyph the game shows, rendered once per font size (and outline width)
// into shared texture pages, so a screen of damage numbers is a batch of quads
// rather than a font render per number. Glyphs are rendered white; the quads'
// colour tints them.
class GlyphCache {
 public:
  static constexpr const char* kDefaultFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
  static constexpr int kPageSize = 512;

  struct Glyph {
    int page = 0;
    SDL_Rect source{0, 0, 0, 0};  // pixels on the page; empty for blanks
    // Where the rendered cell sits from the pen, in pixels (y down from the line's top).
    int offsetX = 0, offsetY = 0;
    int advance = 0;
  };

  explicit GlyphCache(std::string fontFile = kDefaultFont);
  ~GlyphCache();
  GlyphCache(const GlyphCache&) = delete;
  GlyphCache& operator=(const GlyphCache&) = delete;

  // Pages become textures on this renderer (null: pixels only).
  void SetRenderer(SDL_Renderer* renderer);

  // The glyph of `codepoint` at `pixelSize`, drawn with an outline of `outline`
  // pixels when above 0 (the outline alone: draw it under the plain glyph).
  // Null when the font cannot be opened.
  const Glyph* Find(char32_t codepoint, int pixelSize, int outline = 0);
  // Height of a line of text at `pixelSize`, in pixels.
  int LineHeight(int pixelSize, int outline = 0);

  int pageCount() const { return static_cast<int>(pages_.size()); }
  SDL_Surface* PageSurface(int page) const;
  // The page's texture, brought up to date with glyphs added since it was last drawn.
  SDL_Texture* PageTexture(int page);
  // Glyphs rendered through the font so far: what the cache saves.
  int glyphsRendered() const { return glyphsRendered_; }

 private:
  struct Face {
    int pixelSize = 0, outline = 0;
    TTF_Font* font = nullptr;
    std::unordered_map<char32_t, Glyph> glyphs;
  };
  struct Page {
    SDL_Surface* pixels = nullptr;
    SDL_Texture* texture = nullptr;
    bool dirty = false;
    int shelfX = 0, shelfY = 0, shelfHeight = 0;
  };
  Face* FaceFor(int pixelSize, int outline);
  Glyph Render(Face& face, char32_t codepoint);
  bool Place(SDL_Surface* cell, Glyph& glyph);
  bool PlaceOn(Page& page, SDL_Surface* cell, SDL_Rect& at);

  std::string fontFile_;
  SDL_Renderer* renderer_ = nullptr;
  std::vector<Face> faces_;
  std::vector<Page> pages_;
  int glyphsRendered_ = 0;
  bool reportedFont_ = false;
};

}  // namespace engine
