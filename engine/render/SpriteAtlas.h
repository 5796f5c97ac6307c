#pragma once
#include <SDL2/SDL_render.h>
#include <SDL2/SDL_surface.h>

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Vector.h"
#include "engine/render/Sprite.h"

namespace engine {

// One sprite as the manifest names it.
struct AtlasEntry {
  std::string name;
  std::string path;  // the SVG file
  float authoredPixelsPerUnit = 128;
  Vec2 pivot{0.5f, 0.5f};
  Vec2 worldSize;
};

// All of the game's sprites, drawn from their SVG art at the screen's scale and
// packed into a few pages, so a frame draws each page in one batch.
//
// The manifest (content/art/sprites.json) names every sprite:
//   { "pixelsPerUnit": 128,
//     "sprites": { "slime_a": { "file": "monsters/slime_a.svg", "pivot": [0.5, 0.92] }, ... } }
// File paths are relative to the manifest's folder. An entry may carry its own
// "pixelsPerUnit" (the scale its art was authored at); the world size of a sprite
// is its SVG width and height divided by that.
class SpriteAtlas {
 public:
  struct Options {
    int pageSize = 2048;
    int padding = 2;            // clear pixels between sprites; half of it is filled by edge extrusion
    bool keepSurfaces = false;  // keep the page pixels after upload (always kept without a renderer)
  };

  SpriteAtlas();
  explicit SpriteAtlas(Options options);
  ~SpriteAtlas();
  SpriteAtlas(const SpriteAtlas&) = delete;
  SpriteAtlas& operator=(const SpriteAtlas&) = delete;

  // Reads the manifest. Each bad entry is logged with file, field and reason and
  // left out, so it draws as the placeholder. False when the manifest itself
  // cannot be read, in which case the atlas holds only the placeholder.
  bool LoadManifest(const std::string& path);
  // Draws every sprite the manifest names at the scale it was authored at:
  // one fault ("file: sprite 'name': reason") for each that cannot be drawn
  // or draws nothing at all (a file that is no picture).
  std::vector<std::string> CheckArt() const;

  // Rasterises every sprite at `pixelsPerUnit` screen pixels per world unit and
  // packs the pages; with a renderer the pages become textures on it.
  void Build(float pixelsPerUnit, SDL_Renderer* renderer);
  // Builds again at a new scale on the same renderer (the window was resized).
  void Rebuild(float pixelsPerUnit);

  // The named sprite; an unknown name gives the magenta placeholder and is logged once.
  Sprite Find(std::string_view name) const;
  bool Contains(std::string_view name) const;
  // Whether the manifest names the sprite (known before the atlas is built).
  bool Names(std::string_view name) const;
  std::vector<std::string> Names() const;

  float PixelsPerUnit() const { return pixelsPerUnit_; }
  int PageCount() const { return pageCount_; }
  SDL_Texture* PageTexture(int page) const;
  SDL_Surface* PageSurface(int page) const;

 private:
  void ReleasePages();
  void UploadPages();

  Options options_;
  std::vector<AtlasEntry> entries_;
  std::map<std::string, Sprite, std::less<>> sprites_;
  Sprite placeholder_;
  std::vector<SDL_Surface*> pageSurfaces_;
  std::vector<SDL_Texture*> pageTextures_;
  SDL_Renderer* renderer_ = nullptr;
  float pixelsPerUnit_ = 0;
  int pageCount_ = 0;
  mutable std::set<std::string, std::less<>> reportedUnknown_;
};

}  // namespace engine
