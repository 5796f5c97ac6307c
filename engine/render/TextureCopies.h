#pragma once
#include <SDL2/SDL_render.h>

#include <array>
#include <vector>

namespace engine {

// How SDL's software renderer blits a rectangle from a texture: at its own
// size or scaled, tinted or not, faded or not. It keeps one blitter per
// texture for the kind it last blitted, and building another allocates, so
// a page whose copies change kind from sprite to sprite allocates all frame
// long.
struct BlitKind {
  bool scaled = false, tinted = false, faded = false;

  static BlitKind Of(bool scaled, SDL_Color c) {
    return {scaled, c.r != 255 || c.g != 255 || c.b != 255, c.a != 255};
  }
  int index() const { return scaled | tinted << 1 | faded << 2; }
  static constexpr int kCount = 8;
};

// Exact copies of textures, one for each kind of blit made from them, so
// every texture the software renderer blits from keeps to one kind. A
// texture serves its own first kind; the copies for the others are made on
// first use and kept until Release(). Only textures whose pixels hold still
// may be copied: a copy does not follow later changes to its original.
class TextureCopies {
 public:
  TextureCopies() = default;
  ~TextureCopies();
  TextureCopies(const TextureCopies&) = delete;
  TextureCopies& operator=(const TextureCopies&) = delete;

  // The texture to blit from `original` in `kind`, made on `renderer` if
  // need be (the original itself when it cannot be).
  SDL_Texture* For(SDL_Renderer* renderer, SDL_Texture* original, BlitKind kind);
  // Destroys the copies: their originals changed, or the renderer goes.
  void Release();

 private:
  struct Copies {
    SDL_Texture* original = nullptr;
    std::array<SDL_Texture*, BlitKind::kCount> byKind{};
  };
  std::vector<Copies> textures_;
};

}  // namespace engine
