#pragma once
#include <SDL2/SDL_render.h>
#include <SDL2/SDL_ttf.h>

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Vector.h"

namespace engine {

// How a run of glyphs looks: letters of `color` at `pixelSize`, over an
// outline `outline` pixels wide in `outlineColor` (none at 0), the whole
// glyph as opaque as the letters' alpha. The alpha is taken in steps of
// 1/kFadeSteps, so a fading number passes through a few faded copies of its
// glyphs rather than one per frame.
struct GlyphStyle {
  static constexpr int kFadeSteps = 16;

  int pixelSize = 0;
  int outline = 0;
  Uint32 color = 0xFFFFFF;  // 0xRRGGBB
  Uint32 outlineColor = 0;  // 0xRRGGBB; 0 without an outline
  Uint8 alpha = 255;

  static GlyphStyle Of(int pixelSize, int outline, Color color, Color outlineColor = Color::Black());
  GlyphStyle Opaque() const;
  constexpr bool operator==(const GlyphStyle&) const = default;
};

// Every glyph the game shows, rendered once per style into shared texture
// pages, so a screen of damage numbers is a batch of quads rather than a font
// render per number. Glyphs are rendered in their colours and alpha with the
// outline composed under the letters, so a number is one quad per glyph drawn
// with an opaque white vertex colour: the software renderer copies such a
// quad at its own size several times faster than one it tints or fades.
class GlyphCache {
 public:
  static constexpr const char* kDefaultFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
  static constexpr int kPageSize = 512;

  struct Glyph {
    int page = 0;
    SDL_Rect source{0, 0, 0, 0};  // pixels on the page; empty for blanks
    // Where the rendered cell sits from the pen, in pixels (y down from the line's top).
    int offsetX = 0, offsetY = 0;
    // How far the pen moves: the letters' own advance, whatever the outline.
    int advance = 0;
  };

  explicit GlyphCache(std::string fontFile = kDefaultFont);
  ~GlyphCache();
  GlyphCache(const GlyphCache&) = delete;
  GlyphCache& operator=(const GlyphCache&) = delete;

  // Pages become textures on this renderer (null: pixels only).
  void SetRenderer(SDL_Renderer* renderer);

  // The glyph of `codepoint` in `style`. Null when the font cannot be opened.
  const Glyph* Find(char32_t codepoint, const GlyphStyle& style);
  // Height of a line of text at `pixelSize`, in pixels.
  int LineHeight(int pixelSize);

  int pageCount() const { return static_cast<int>(pages_.size()); }
  SDL_Surface* PageSurface(int page) const;
  // The page's texture, brought up to date with glyphs added since it was last drawn.
  SDL_Texture* PageTexture(int page);
  // Glyph images rendered through the font so far (an outlined glyph takes
  // two; faded copies take none): what the cache saves.
  int glyphsRendered() const { return glyphsRendered_; }

 private:
  struct Face {
    int pixelSize = 0, outline = 0;
    TTF_Font* font = nullptr;
  };
  struct Styled {
    GlyphStyle style;
    std::unordered_map<char32_t, Glyph> glyphs;
  };
  struct Page {
    SDL_Surface* pixels = nullptr;
    SDL_Texture* texture = nullptr;
    bool dirty = false;
    int shelfX = 0, shelfY = 0, shelfHeight = 0;
  };
  TTF_Font* FontFor(int pixelSize, int outline);
  Styled& StyledFor(const GlyphStyle& style);
  Glyph Render(const GlyphStyle& style, TTF_Font* letters, char32_t codepoint);
  Glyph Faded(const Glyph& opaque, Uint8 alpha);
  SDL_Surface* RenderCell(TTF_Font* font, char32_t codepoint, Uint32 rgb);
  bool Place(SDL_Surface* cell, Glyph& glyph);
  bool PlaceOn(Page& page, SDL_Surface* cell, SDL_Rect& at);

  std::string fontFile_;
  SDL_Renderer* renderer_ = nullptr;
  std::vector<Face> faces_;
  std::vector<Styled> styles_;
  size_t lastStyled_ = 0;
  std::vector<Page> pages_;
  int glyphsRendered_ = 0;
  bool reportedFont_ = false;
};

}  // namespace engine
