#pragma once
#include <SDL2/SDL_render.h>

#include <cmath>
#include <functional>
#include <vector>

#include "engine/core/Vector.h"

namespace engine {

inline SDL_Color ToSdlColor(Color c) {
  // Rounded to the nearest byte without a call into the C library for each
  // channel: every corner of every particle comes through here.
  auto byte = [](float v) { return static_cast<Uint8>(Clamp01(v) * 255 + 0.5f); };
  return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

// Which texture a quad samples, named independently of any SDL texture so a
// frame drawn without a renderer batches exactly as one drawn with it.
struct TextureKey {
  enum class Source : unsigned char { None, AtlasPage, FlashPage, GlyphPage };
  Source source = Source::None;
  int page = 0;
  constexpr bool operator==(const TextureKey&) const = default;
};

// Collects quads into vertex and index lists kept from frame to frame and
// submits each run of quads on the same texture with one SDL_RenderGeometry.
class SpriteBatch {
 public:
  using TextureLookup = std::function<SDL_Texture*(TextureKey)>;

  explicit SpriteBatch(TextureLookup lookup) : lookup_(std::move(lookup)) {}

  // Starts a frame on `renderer` (null: the runs are counted but not drawn).
  void Begin(SDL_Renderer* renderer);
  // Corners in order around the quad.
  void AddQuad(TextureKey texture, const SDL_Vertex (&corners)[4]) { AddQuads(texture, corners, 1); }
  // `count` quads on one texture, four corners each, in order around each quad.
  void AddQuads(TextureKey texture, const SDL_Vertex* corners, int count);
  // Submits the pending run.
  void Flush();

  int geometryCalls() const { return geometryCalls_; }
  int quads() const { return quads_; }

 private:
  TextureLookup lookup_;
  SDL_Renderer* renderer_ = nullptr;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  TextureKey current_;
  int geometryCalls_ = 0;
  int quads_ = 0;
};

}  // namespace engine
