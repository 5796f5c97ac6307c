/*
 * Ties the drawing components to authored content: their names go into the template registry, and
 * sorting layers and sprites are read from JSON strings, with failures reported through the bind
 * context. Sprite names are checked against one catalogue shared by all reads or, when none is
 * set, the current world's atlas.
 */
#include "engine/render/RenderComponents.h"

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ScreenFlash.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteFlipbook.h"
#include "engine/render/TextRenderer.h"
#include "engine/templates/ComponentRegistry.h"

namespace engine {

void RegisterRenderComponents() {
  auto& registry = ComponentRegistry::Instance();
  registry.Add<Camera>("Camera");
  registry.Add<SpriteRenderer>("SpriteRenderer");
  registry.Add<LineRenderer>("LineRenderer");
  registry.Add<TextRenderer>("TextRenderer");
  registry.Add<ScreenFlash>("ScreenFlash");
  registry.Add<ParticleSystem>("ParticleSystem");
  registry.Add<SpriteFlipbook>("SpriteFlipbook");
}

namespace {
// Borrowed, not owned: an atlas set here must stay alive until it is replaced or set back to null.
const SpriteAtlas* g_spriteCatalogue = nullptr;
}

void SetSpriteCatalogue(const SpriteAtlas* atlas) { g_spriteCatalogue = atlas; }

void FieldCodec<SortingLayer>::Read(const Json& j, SortingLayer& out, BindContext& ctx) {
  if (!j.is_string()) return ctx.Fail("expected a sorting layer name");
  if (!SortingLayers::Find(j.get_ref<const std::string&>(), out))
    ctx.Fail("unknown sorting layer '" + j.get<std::string>() + "'");
}

void FieldCodec<SpriteName>::Read(const Json& j, SpriteName& out, BindContext& ctx) {
  if (!j.is_string()) return ctx.Fail("expected a sprite name");
  out.name = j.get<std::string>();
  const RenderSystem* system = World::HasCurrent() ? World::Current().FindSystem<RenderSystem>() : nullptr;
  // A set catalogue wins over the world's atlas; with neither, the name is kept unchecked.
  const SpriteAtlas* atlas = g_spriteCatalogue ? g_spriteCatalogue : system ? system->atlas() : nullptr;
  if (atlas && !atlas->Names(out.name)) ctx.Fail("unknown sprite '" + out.name + "'");
}

}  // namespace engine
