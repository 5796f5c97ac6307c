/*
 * Copies the folder SDL names into a path, then frees SDL's string, which the caller of
 * SDL_GetPrefPath owns.
 */
#include "engine/platform/ProfileFolder.h"

#include <SDL.h>

#include "engine/core/Log.h"

namespace engine {

std::filesystem::path DefaultProfileFolder() {
  if (char* path = SDL_GetPrefPath("Swarmbreak", "Swarmbreak")) {
    std::filesystem::path folder(path);
    SDL_free(path);
    return folder;
  }
  Log::Error(std::string("The platform gives no data folder (") + SDL_GetError() + "); using ./profile");
  return "profile";
}

}  // namespace engine
