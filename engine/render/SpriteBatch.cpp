#include "engine/render/SpriteBatch.h"

namespace engine {

void SpriteBatch::Begin(SDL_Renderer* renderer) {
  renderer_ = renderer;
  SDL_RendererInfo info;
  softwareRenderer_ = renderer && SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
  vertices_.clear();
  indices_.clear();
  geometryCalls_ = 0;
  quads_ = 0;
}

void SpriteBatch::AddQuad(TextureKey texture, const SDL_Vertex (&corners)[4]) {
  if (!vertices_.empty() && !(texture == current_)) Flush();
  current_ = texture;
  const int first = static_cast<int>(vertices_.size());
  vertices_.insert(vertices_.end(), corners, corners + 4);
  indices_.insert(indices_.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
  ++quads_;
}

void SpriteBatch::Flush() {
  if (vertices_.empty()) return;
  if (renderer_ && softwareRenderer_) {
    software_.Submit(renderer_, lookup_(current_), current_.pixelsHoldStill(), vertices_);
  } else if (renderer_) {
    SDL_RenderGeometry(renderer_, lookup_(current_), vertices_.data(), static_cast<int>(vertices_.size()),
                       indices_.data(), static_cast<int>(indices_.size()));
  }
  ++geometryCalls_;
  vertices_.clear();
  indices_.clear();
}

}  // namespace engine
