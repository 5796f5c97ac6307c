#include "engine/render/SpriteRenderer.h"

#include <algorithm>

#include "engine/core/Entity.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteAtlas.h"

namespace engine {

void SpriteRenderer::SetSprite(std::string name) {
  sprite.name = std::move(name);
  fixedSprite_ = false;
  resolvedGeneration_ = 0;
}

void SpriteRenderer::SetSprite(const Sprite& given) {
  resolved_ = given;
  fixedSprite_ = true;
}

const Sprite& SpriteRenderer::resolved(RenderSystem& system) {
  const SpriteAtlas* atlas = system.atlas();
  if (!fixedSprite_ && atlas && resolvedGeneration_ != system.atlasGeneration()) {
    resolved_ = atlas->Find(sprite.name);
    resolvedGeneration_ = system.atlasGeneration();
  }
  return resolved_;
}

bool SpriteRenderer::Prepare(const Camera::Projection& view, RenderSystem& system) {
  const Sprite& s = resolved(system);
  const SDL_Point page = system.AtlasPageSize(s.page);
  if (s.source.w <= 0 || s.source.h <= 0 || page.x <= 0) return false;

  const Vec2 drawn = size.x != 0 || size.y != 0 ? size : s.size;
  const Transform& t = transform();
  const Vec2 at = t.position().xy();
  const Vec3 scale = t.lossyScale();
  // Up is taken square to right exactly, so an unturned sprite stays axis-aligned
  // and the software renderer can copy it as a rectangle.
  const Vec2 facing = Vec2::FromAngle(t.rotation());
  const Vec2 axisX = facing * (scale.x * (flipX ? -1.0f : 1.0f));
  const Vec2 axisY = Vec2{-facing.y, facing.x} * scale.y;
  // Corners about the pivot, which is measured from the art's top-left corner.
  const float left = -s.pivot.x * drawn.x, right = (1 - s.pivot.x) * drawn.x;
  const float top = s.pivot.y * drawn.y, bottom = -(1 - s.pivot.y) * drawn.y;
  const Vec2 local[4] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}};

  const float u0 = static_cast<float>(s.source.x) / page.x, u1 = static_cast<float>(s.source.x + s.source.w) / page.x;
  const float v0 = static_cast<float>(s.source.y) / page.y, v1 = static_cast<float>(s.source.y + s.source.h) / page.y;
  const SDL_FPoint uv[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
  const SDL_Color tint = ToSdlColor(color);

  float minX = 1e30f, maxX = -1e30f, minY = 1e30f, maxY = -1e30f;
  for (int i = 0; i < 4; ++i) {
    const Vec2 screen = view.ToScreen(at + axisX * local[i].x + axisY * local[i].y);
    corners_[i] = {{screen.x, screen.y}, tint, uv[i]};
    minX = std::min(minX, screen.x), maxX = std::max(maxX, screen.x);
    minY = std::min(minY, screen.y), maxY = std::max(maxY, screen.y);
  }
  return maxX >= view.view.x && minX <= view.view.x + view.view.w && maxY >= view.view.y &&
         minY <= view.view.y + view.view.h;
}

SpriteRenderer::Flash SpriteRenderer::FlashOf() const {
  Flash flash;
  if (properties.empty()) return flash;
  for (const char* name : kFlashProperties) {
    const Color c = properties.GetColor(name, Color::Black());
    const float amount = std::min(1.0f, std::max({c.r, c.g, c.b}));
    if (amount > flash.amount) flash = {{c.r / amount, c.g / amount, c.b / amount, 1}, amount};
  }
  return flash;
}

void SpriteRenderer::Emit(SpriteBatch& batch, RenderSystem&) {
  const Flash flash = FlashOf();
  if (flash.amount < 1) batch.AddQuad({TextureKey::Source::AtlasPage, resolved_.page}, corners_);
  if (flash.amount <= 0) return;
  // The white silhouette of the sprite laid over it mixes it towards the flash colour.
  SDL_Vertex flashed[4];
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
