/*
 * Copies the renderer's output into a 32-bit surface of the same size, writes that as a PNG and
 * logs either outcome.
 */
#include "engine/driver/Screenshot.h"

#include <SDL2/SDL_image.h>

#include "engine/core/Log.h"

namespace engine {

bool SaveScreenshot(SDL_Renderer* renderer, const std::string& path) {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer, &w, &h);
  SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  // Evaluation stops at the first failure, so pixels are never read into a null surface.
  bool saved = shot && SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) == 0 &&
               IMG_SavePNG(shot, path.c_str()) == 0;
  if (saved)
    Log::Info("Screenshot written: " + path);
  else
    Log::Error("Screenshot failed: " + path + ": " + SDL_GetError());
  // SDL accepts null here, so a failed creation needs no separate path.
  SDL_FreeSurface(shot);
  return saved;
}

}  // namespace engine
