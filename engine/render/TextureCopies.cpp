#include "engine/render/TextureCopies.h"

#include <algorithm>

namespace engine {
namespace {

// A pixel-for-pixel copy of `original` on `renderer`, blended and scaled as
// the original is. The renderer's target, viewport and clip are as before.
SDL_Texture* ExactCopyOf(SDL_Renderer* renderer, SDL_Texture* original) {
  Uint32 format = 0;
  int w = 0, h = 0;
  if (SDL_QueryTexture(original, &format, nullptr, &w, &h) != 0) return nullptr;
  SDL_Texture* copy = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_TARGET, w, h);
  if (!copy) return nullptr;
  SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
  SDL_ScaleMode scale = SDL_ScaleModeNearest;
  Uint8 r = 255, g = 255, b = 255, a = 255;
  SDL_GetTextureBlendMode(original, &blend);
  SDL_GetTextureScaleMode(original, &scale);
  SDL_GetTextureColorMod(original, &r, &g, &b);
  SDL_GetTextureAlphaMod(original, &a);

  SDL_Texture* target = SDL_GetRenderTarget(renderer);
  SDL_Rect viewport, clip;
  SDL_RenderGetViewport(renderer, &viewport);
  SDL_RenderGetClipRect(renderer, &clip);
  const bool clipped = SDL_RenderIsClipEnabled(renderer);

  SDL_SetRenderTarget(renderer, copy);
  SDL_SetTextureBlendMode(original, SDL_BLENDMODE_NONE);
  SDL_SetTextureColorMod(original, 255, 255, 255);
  SDL_SetTextureAlphaMod(original, 255);
  SDL_RenderCopy(renderer, original, nullptr, nullptr);
  SDL_SetTextureBlendMode(original, blend);
  SDL_SetTextureColorMod(original, r, g, b);
  SDL_SetTextureAlphaMod(original, a);
  SDL_SetRenderTarget(renderer, target);
  // Back on the output SDL puts its own viewport and clip back; on another
  // texture it does not.
  if (target) {
    SDL_RenderSetViewport(renderer, &viewport);
    SDL_RenderSetClipRect(renderer, clipped ? &clip : nullptr);
  }
  SDL_SetTextureBlendMode(copy, blend);
  SDL_SetTextureScaleMode(copy, scale);
  return copy;
}

}  // namespace

TextureCopies::~TextureCopies() { Release(); }

SDL_Texture* TextureCopies::For(SDL_Renderer* renderer, SDL_Texture* original, BlitKind kind) {
  if (!original) return original;
  auto it = std::find_if(textures_.begin(), textures_.end(), [&](const Copies& c) { return c.original == original; });
  if (it == textures_.end()) {
    it = textures_.insert(textures_.end(), Copies{original, {}});
    it->byKind[kind.index()] = original;
  }
  SDL_Texture*& copy = it->byKind[kind.index()];
  // A copy that cannot be made is not tried again every frame: the original
  // draws the same, only less cheaply.
  if (!copy) copy = ExactCopyOf(renderer, original);
  if (!copy) copy = original;
  return copy;
}

void TextureCopies::Release() {
  for (const Copies& c : textures_)
    for (SDL_Texture* copy : c.byKind)
      if (copy && copy != c.original) SDL_DestroyTexture(copy);
  textures_.clear();
}

}  // namespace engine
