#pragma once
#include <SDL2/SDL_render.h>

#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Vector.h"
#include "engine/render/GlyphCache.h"
#include "engine/render/SoftwareQuadSubmitter.h"
#include "engine/ui/UiMesh.h"
#include "engine/ui/UiRect.h"

namespace engine {

class Canvas;
class SpriteAtlas;
class UiFonts;

// Draws interface meshes on the renderer: converts canvas units to output
// pixels, clips, finds sprites' textures in the atlas, and keeps the glyphs
// of texts that change.
class UiPainter {
 public:
  UiPainter(SDL_Renderer* renderer, const SpriteAtlas* atlas, UiFonts& fonts);
  // Releases the text textures while the renderer still lives.
  ~UiPainter();
  UiPainter(const UiPainter&) = delete;
  UiPainter& operator=(const UiPainter&) = delete;

  SDL_Renderer* renderer() const { return renderer_; }
  UiFonts& fonts() const { return fonts_; }
  // On the software renderer the atlas's pages are blitted through the
  // world's submitter and its copies of them (null: through the painter's own).
  void SharePageCopies(SoftwareQuadSubmitter* world) { pageSubmitter_ = world; }

  // The canvas to draw for, and output pixels per screen pixel (more than 1
  // on high-density displays where the window's size is not its pixels').
  void Begin(const Canvas& canvas, Vec2 outputPerScreen);
  // Output pixels per canvas unit, horizontally.
  float pixelsPerUnit() const;
  Vec2 ToOutput(Vec2 canvasPoint) const;

  // Clips what follows to a canvas rectangle; null draws everywhere.
  void SetClip(const UiRect* clip);

  // The sprite's page texture and its place on the page as fractions; false
  // (and a null texture) when there is no atlas or no such sprite.
  bool FindSprite(std::string_view name, SDL_Texture*& texture, UiRect& uv) const;

  // The texture a label last drew its text into on this renderer (null at
  // first); the painter owns it, so it goes with the renderer.
  SDL_Texture*& TextTextureOf(const void* label) { return textTextures_[label]; }
  void ForgetText(const void* label);

  // The interface's glyphs in its regular or bold face, on this renderer.
  GlyphCache& glyphs(bool bold) { return bold ? boldGlyphs_ : regularGlyphs_; }
  // Queues a glyph of `cache` over a canvas rectangle, tinted; the glyphs
  // queued on one page go to SDL together.
  void DrawGlyph(GlyphCache& cache, const GlyphCache::Glyph& glyph, const UiRect& rect, Color tint);
  // Draws the glyphs queued.
  void FlushGlyphs();

  void DrawMesh(const UiMesh& mesh, SDL_Texture* texture);
  // A texture over a canvas rectangle, tinted.
  void DrawTexture(SDL_Texture* texture, const UiRect& rect, Color tint);

 private:
  bool IsAtlasPage(SDL_Texture* texture) const;
  SDL_Renderer* renderer_;
  const SpriteAtlas* atlas_;
  UiFonts& fonts_;
  const Canvas* canvas_ = nullptr;
  Vec2 outputPerScreen_{1, 1};
  std::vector<SDL_Vertex> vertices_;
  // Quads go to SDL's software renderer in forms it draws without allocating.
  bool softwareRenderer_ = false;
  SoftwareQuadSubmitter software_;
  SoftwareQuadSubmitter* pageSubmitter_ = nullptr;
  UiMesh quad_;
  std::unordered_map<const void*, SDL_Texture*> textTextures_;
  GlyphCache regularGlyphs_;
  GlyphCache boldGlyphs_;
  UiMesh glyphQuads_;
  GlyphCache* glyphsQueued_ = nullptr;
  int glyphPage_ = 0;
};

}  // namespace engine
