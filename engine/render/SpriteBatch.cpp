/*
 * Gathers quads into one vertex list and draws them a run at a time, a run being consecutive quads
 * with the same texture key. A new key flushes the run before it, but the last run waits for the
 * caller's Flush, and Begin drops whatever is still pending.
 */
#include "engine/render/SpriteBatch.h"

#include <algorithm>

namespace engine {

void SpriteBatch::Begin(SDL_Renderer* renderer) {
  renderer_ = renderer;
  softwareRenderer_ = SoftwareQuadSubmitter::IsSoftware(renderer);
  used_ = 0;
  geometryCalls_ = 0;
  quads_ = 0;
}

void SpriteBatch::StartRun(TextureKey texture) {
  if (used_ > 0 && !(texture == current_)) Flush();
  current_ = texture;
}

SDL_Vertex* SpriteBatch::Extend(size_t count) {
  // At least doubling keeps regrowth rare, and resizing preserves the run so far. It can move the
  // list, so a pointer from an earlier call must not be used afterwards.
  if (vertices_.size() < used_ + count) vertices_.resize(std::max(used_ + count, 2 * vertices_.size()));
  return vertices_.data() + used_;
}

void SpriteBatch::AddQuads(TextureKey texture, const SDL_Vertex* corners, int count) {
  if (count <= 0) return;
  StartRun(texture);
  std::copy(corners, corners + 4 * count, Extend(4 * static_cast<size_t>(count)));
  used_ += 4 * static_cast<size_t>(count);
  quads_ += count;
}

SDL_Vertex* SpriteBatch::RoomFor(TextureKey texture, int count) {
  StartRun(texture);
  // used_ does not move until Keep, so room that is never kept is overwritten by the next quads.
  roomAt_ = used_;
  return Extend(4 * static_cast<size_t>(std::max(count, 0)));
}

void SpriteBatch::Keep(int count) {
  used_ = roomAt_ + 4 * static_cast<size_t>(count);
  quads_ += count;
}

const int* SpriteBatch::QuadIndices(int quads) {
  // Adds indices just for quads beyond the longest run so far: quad 1 gives 4, 5, 6 and 4, 6, 7.
  for (int quad = static_cast<int>(indices_.size() / 6); quad < quads; ++quad) {
    const int first = 4 * quad;
    indices_.insert(indices_.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
  }
  return indices_.data();
}

void SpriteBatch::Flush() {
  if (used_ == 0) return;
  const int quads = static_cast<int>(used_ / 4);
  if (renderer_ && softwareRenderer_) {
    software_.Submit(renderer_, lookup_(current_), current_.pixelsHoldStill(), vertices_.data(), quads);
  } else if (renderer_) {
    SDL_RenderGeometry(renderer_, lookup_(current_), vertices_.data(), 4 * quads, QuadIndices(quads), 6 * quads);
  }
  ++geometryCalls_;
  used_ = 0;
}

}  // namespace engine
