#pragma once
#include <SDL2/SDL_render.h>

#include <map>
#include <vector>

#include "engine/render/Camera.h"

namespace engine {
class RenderSystem;
}

namespace bench {

// The floor under the battle's draw: the pictures the last frame drew (its
// sprites, particles, lines and the glyphs of its numbers, in their colours),
// made into quads by the plainest code that places them and handed to SDL
// with one geometry call per texture, without culling, sorting, batching by
// order or flashes. The hero's rig is left out: its parts are placed by its
// bones, which this floor does not replay.
class BareBattleDraw {
 public:
  struct Counts {
    int sprites = 0, particles = 0, glyphs = 0, lines = 0, rigsLeftOut = 0;
  };

  // The quads of what `system` drew last, seen through `view`.
  void Take(engine::RenderSystem& system, const engine::Camera::Projection& view);
  // Draws them on `renderer`, inside the view.
  void Submit(SDL_Renderer* renderer) const;

  const Counts& counts() const { return counts_; }
  int textures() const { return static_cast<int>(runs_.size()); }

 private:
  struct Run {
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
  };
  void Add(SDL_Texture* texture, const SDL_Vertex (&quad)[4]);

  std::map<SDL_Texture*, Run> runs_;
  SDL_Rect clip_{0, 0, 0, 0};
  Counts counts_;
};

}  // namespace bench
