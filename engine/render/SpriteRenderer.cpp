/*
 * Draws a sprite in two steps: Prepare works out the screen corners and tells whether they show,
 * and Emit batches those stored corners, so it needs a Prepare that returned true before it. The
 * looked-up sprite and the quad builder are cached, each stamped with the atlas generation it was
 * made for. SetSprite or a new generation makes a stamp stale, and the next Prepare rebuilds from
 * there.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>

#include "engine/core/Entity.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteQuad.h"

namespace engine {

void SpriteRenderer::SetSprite(std::string name) {
  sprite.name = std::move(name);
  fixedSprite_ = false;
  resolvedGeneration_ = 0;
  quadGeneration_ = 0;
}

void SpriteRenderer::SetSprite(const Sprite& given) {
  resolved_ = given;
  fixedSprite_ = true;
  quadGeneration_ = 0;
}

const Sprite& SpriteRenderer::resolved(RenderSystem& system) {
  const SpriteAtlas* atlas = system.atlas();
  if (!fixedSprite_ && atlas && resolvedGeneration_ != system.atlasGeneration()) {
    resolved_ = atlas->Find(sprite.name);
    resolvedGeneration_ = system.atlasGeneration();
    // A caller other than Prepare may trigger this lookup, so the quad made from the earlier
    // sprite is marked stale here too.
    quadGeneration_ = 0;
  }
  return resolved_;
}

bool SpriteRenderer::Prepare(const Camera::Projection& view, RenderSystem& system) {
  if (quadGeneration_ != system.atlasGeneration()) {
    const Sprite& s = resolved(system);
    quad_ = SpriteQuadBuilder(s, system.AtlasPageSize(s.page));
    quadGeneration_ = system.atlasGeneration();
  }
  // A size with one axis set is taken whole: (2, 0) draws with no height, not the sprite's own.
  const Vec2 drawn = size.x != 0 || size.y != 0 ? size : quad_.spriteSize();
  const Transform& t = transform();
  const Vec2 position = t.position().xy();
  const Vec3 scale = t.lossyScale();
  // Most of a big crowd is off the screen: it is turned away before its corners are worked out.
  if (!quad_.drawable() || !quad_.MayShow(position, drawn, scale.xy(), view)) return false;
  const Placement at = Placement::Of(position, t.rotation(), {scale.x * (flipX ? -1.0f : 1.0f), scale.y});
  return quad_.Build(drawn, at, color, view, corners_);
}

void SpriteRenderer::Emit(SpriteBatch& batch, RenderSystem&) {
  const MaterialProperties::Flash flash = properties.HitFlash();
  // At a full flash the silhouette alone is drawn, as it would cover the sprite anyway.
  if (flash.amount < 1) batch.AddQuad({TextureKey::Source::AtlasPage, resolved_.page}, corners_);
  if (flash.amount <= 0) return;
  // The white silhouette of the sprite laid over it mixes it towards the flash colour.
  SDL_Vertex flashed[4];
  // The flash fades with the sprite: an amount of 0.5 at alpha 0.5 is laid over at 0.25.
  const SDL_Color mix = ToSdlColor({flash.color.r, flash.color.g, flash.color.b, flash.amount * color.a});
  for (int i = 0; i < 4; ++i) flashed[i] = {corners_[i].position, mix, corners_[i].tex_coord};
  batch.AddQuad({TextureKey::Source::FlashPage, resolved_.page}, flashed);
}

void SpriteRenderer::Fields(FieldList<SpriteRenderer>& f) {
  f.Include<Renderer>()
      .Field("sprite", &SpriteRenderer::sprite)
      .Field("color", &SpriteRenderer::color)
      .Field("flipX", &SpriteRenderer::flipX)
      .Field("size", &SpriteRenderer::size);
}

}  // namespace engine
