#pragma once
#include <SDL2/SDL_render.h>

#include <vector>

#include "engine/render/TextureCopies.h"

namespace engine {

// Hands runs of quads to SDL's software renderer in forms it draws without
// allocating. SDL copies an upright quad as a rectangle and draws any other
// as two triangles; left to itself it allocates on three paths, at every
// call:
// - a rectangle blitted from a texture in another kind (scaled or not,
//   tinted or not, faded or not) than the texture's last: each kind blits
//   from a texture of its own (TextureCopies);
// - an upright rectangle whose art runs mirrored or upside down, flipped
//   through temporary surfaces: split along its other diagonal it is drawn
//   as two triangles, which sample the same art;
// - a blended untextured shape that SDL does not fill as a rectangle, filled
//   as two triangles through a temporary surface: a turned line or a shaded
//   band is textured with a white pixel that its corners tint, which covers
//   the same pixels in the same colour without one; a one-colour upright
//   rectangle whose corners start elsewhere than at its top left (the
//   interface's bars) is given corners SDL fills as a rectangle.
// Triangles leave a texture's tint alone, so they join whichever copy the
// rectangles round them use, and a run splits only where the kind changes.
class SoftwareQuadSubmitter {
 public:
  SoftwareQuadSubmitter() = default;
  ~SoftwareQuadSubmitter();
  SoftwareQuadSubmitter(const SoftwareQuadSubmitter&) = delete;
  SoftwareQuadSubmitter& operator=(const SoftwareQuadSubmitter&) = delete;

  // Whether `renderer` is SDL's software renderer, the one this submitter is for.
  static bool IsSoftware(SDL_Renderer* renderer);

  // Submits `quads` quads of `corners`, four for each in order round it, on
  // `texture` (null: untextured). Copies of the texture per kind of blit are
  // made only when `pixelsHoldStill`. The corners of untextured quads may be
  // changed.
  void Submit(SDL_Renderer* renderer, SDL_Texture* texture, bool pixelsHoldStill, SDL_Vertex* corners, int quads);
  // Destroys the textures made on the renderer: the originals changed, or
  // the renderer goes.
  void Release();

 private:
  SDL_Texture* WhitePixel(SDL_Renderer* renderer);
  // Draws the quads of `corners` from `first` up to `end`.
  void SubmitPart(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Vertex* corners, int first, int end);

  TextureCopies copies_;
  SDL_Texture* whitePixel_ = nullptr;
  std::vector<int> indices_;
};

}  // namespace engine
