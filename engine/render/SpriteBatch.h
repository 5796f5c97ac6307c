#pragma once
#include <SDL2/SDL_render.h>

#include <cmath>
#include <functional>
#include <vector>

#include "engine/core/Vector.h"
#include "engine/render/SoftwareQuadSubmitter.h"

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
  // Atlas and flash pages keep their pixels while the atlas stands; glyph
  // pages gain glyphs as text needs them.
  constexpr bool pixelsHoldStill() const { return source == Source::AtlasPage || source == Source::FlashPage; }
};

// Collects quads into a vertex list kept from frame to frame and submits
// each run of quads on the same texture with one SDL_RenderGeometry; on
// SDL's software renderer a run goes in the forms it draws without
// allocating (SoftwareQuadSubmitter). Every run starts its quads from the
// list's start, so all runs share one list of indices, made once.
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
  // Room for up to `count` quads on `texture`, to be written in place (four
  // corners each, in order round each quad) and then kept by Keep: what
  // draws thousands of quads builds them straight into the list.
  SDL_Vertex* RoomFor(TextureKey texture, int count);
  // Keeps the first `count` quads written into the last room, drops the rest.
  void Keep(int count);
  // Submits the pending run.
  void Flush();
  // Destroys what was made on the renderer for drawing (copies of the
  // textures): call when the textures change and before the renderer goes.
  void ReleaseTextures() { software_.Release(); }
  // What hands the runs to the software renderer, with its copies of the
  // pages; the interface draws the atlas's pages through it too.
  SoftwareQuadSubmitter& softwareSubmitter() { return software_; }

  int geometryCalls() const { return geometryCalls_; }
  int quads() const { return quads_; }

 private:
  void StartRun(TextureKey texture);
  // Room for `count` more corners past those in use.
  SDL_Vertex* Extend(size_t count);
  const int* QuadIndices(int quads);

  TextureLookup lookup_;
  SDL_Renderer* renderer_ = nullptr;
  bool softwareRenderer_ = false;
  SoftwareQuadSubmitter software_;
  // The run's corners are the first `used_`; the list only grows, so the
  // corners written in place are not cleared first each frame.
  std::vector<SDL_Vertex> vertices_;
  size_t used_ = 0;
  size_t roomAt_ = 0;
  // Two triangles for each quad, for as many quads as a run has held.
  std::vector<int> indices_;
  TextureKey current_;
  int geometryCalls_ = 0;
  int quads_ = 0;
};

}  // namespace engine
