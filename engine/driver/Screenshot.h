#pragma once
#include <SDL2/SDL_render.h>

#include <string>

namespace engine {

// Writes what the renderer has drawn so far this frame as a PNG.
bool SaveScreenshot(SDL_Renderer* renderer, const std::string& path);

}  // namespace engine
