#pragma once
#include <SDL2/SDL_render.h>

#include <cstdint>
#include <string>

#include "engine/render/MaterialProperties.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteBatch.h"
#include "engine/render/SpriteQuad.h"

namespace engine {

// A sprite named as the art manifest names it; templates author it as a text.
struct SpriteName {
  std::string name;
};

// Draws one sprite of the atlas at its entity: turned, scaled and flipped
// with it, tinted by `color`. The material properties "_Color6" and "_Black"
// are the hit flash: as a float v they mix the sprite towards white by v; as a
// colour c they mix it towards c by c's brightest channel, so (1, 1, 1) is a
// full white flash and (0, 0, 0) no flash.
class SpriteRenderer : public Renderer {
 public:
  static constexpr const char* kFlashProperties[] = {"_Color6", "_Black"};

  // Drawn size in world units; zero keeps the sprite's own size.
  Vec2 size;

 private:
  // What the draw reads of every renderer each frame, drawn or turned away,
  // lies next to the renderer's own fields: a crowd mostly off the screen
  // then costs few cache lines a renderer. The quad builder is made again
  // only when the sprite or the atlas's pages change (0: to be made).
  uint64_t quadGeneration_ = 0;
  SpriteQuadBuilder quad_;

 public:
  SpriteName sprite;
  Color color = Color::White();
  bool flipX = false;
  MaterialProperties properties;

  void SetSprite(std::string name);
  // A sprite already looked up (a rig's part); it is kept as it is.
  void SetSprite(const Sprite& sprite);
  float alpha() const { return color.a; }
  void SetAlpha(float alpha) { color.a = alpha; }
  // The property block of this renderer alone.
  MaterialProperties& GetPropertyBlock() { return properties; }

  // The sprite as it will be drawn (the placeholder when unknown).
  const Sprite& resolved(RenderSystem& system);

  bool Prepare(const Camera::Projection& view, RenderSystem& system) override;
  void Emit(SpriteBatch& batch, RenderSystem& system) override;

  static void Fields(FieldList<SpriteRenderer>& f);

 private:
  Sprite resolved_;
  bool fixedSprite_ = false;
  uint64_t resolvedGeneration_ = 0;
  SDL_Vertex corners_[4]{};
};

}  // namespace engine
