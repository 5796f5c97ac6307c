#include "engine/render/SpriteBatch.h"

namespace engine {

void SpriteBatch::Begin(SDL_Renderer* renderer) {
  renderer_ = renderer;
  softwareRenderer_ = SoftwareQuadSubmitter::IsSoftware(renderer);
  vertices_.clear();
  indices_.clear();
  geometryCalls_ = 0;
  quads_ = 0;
}

void SpriteBatch::AddQuads(TextureKey texture, const SDL_Vertex* corners, int count) {
  if (count <= 0) return;
  if (!vertices_.empty() && !(texture == current_)) Flush();
  current_ = texture;
  const int first = static_cast<int>(vertices_.size());
  vertices_.insert(vertices_.end(), corners, corners + 4 * count);
  const size_t at = indices_.size();
  indices_.resize(at + 6 * static_cast<size_t>(count));
  int* index = indices_.data() + at;
  for (int quad = first; quad < first + 4 * count; quad += 4, index += 6) {
    index[0] = quad, index[1] = quad + 1, index[2] = quad + 2;
    index[3] = quad, index[4] = quad + 2, index[5] = quad + 3;
  }
  quads_ += count;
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
