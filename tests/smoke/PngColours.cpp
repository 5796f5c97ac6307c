// usage: png_colours FILE MINIMUM
// Exits 0 when the image has more than MINIMUM distinct colours, so a blank
// or single-colour screenshot fails.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <unordered_set>

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: png_colours FILE MINIMUM\n");
    return 2;
  }
  SDL_Surface* loaded = IMG_Load(argv[1]);
  if (!loaded) {
    std::fprintf(stderr, "cannot read %s: %s\n", argv[1], IMG_GetError());
    return 1;
  }
  SDL_Surface* image = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  std::unordered_set<Uint32> colours;
  for (int y = 0; y < image->h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(image->pixels) + y * image->pitch);
    for (int x = 0; x < image->w; ++x) colours.insert(row[x]);
  }
  const long minimum = std::atol(argv[2]);
  std::printf("%s: %dx%d, %zu distinct colours\n", argv[1], image->w, image->h, colours.size());
  SDL_FreeSurface(image);
  return static_cast<long>(colours.size()) > minimum ? 0 : 1;
}
