#include "engine/render/ParticleSystem.h"

#include "engine/core/Clock.h"
#include "engine/core/Entity.h"
#include "engine/render/ParticleLibrary.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteBatch.h"
#include "engine/render/SpriteQuad.h"

namespace engine {

void ParticleSystem::Load() {
  if (emitter_.effect() || effect.name.empty()) return;
  const ParticleEffect* loaded = ParticleLibrary::Instance().Load(effect.name);
  emitter_.SetEffect(loaded);
  if (loaded) quads_.reserve(static_cast<size_t>(loaded->maxParticles) * 4);
}

void ParticleSystem::OnBuilt() { Load(); }

void ParticleSystem::Awake() { Load(); }

void ParticleSystem::OnEnable() {
  Renderer::OnEnable();
  if (playOnAwake) Play();
}

void ParticleSystem::Play() {
  Load();
  emitter_.Stop(true);
  emitter_.Play();
}

void ParticleSystem::Stop(bool clear) { emitter_.Stop(clear); }

void ParticleSystem::Update() {
  const float dt = unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
  emitter_.Update(dt, transform().position().xy(), transform().rotation());
}

bool ParticleSystem::Prepare(const Camera::Projection& view, RenderSystem& system) {
  quads_.clear();
  const ParticleEffect* fx = emitter_.effect();
  if (!fx || emitter_.particles().empty()) return false;
  if (const SpriteAtlas* atlas = system.atlas(); atlas && spriteGeneration_ != system.atlasGeneration()) {
    sprite_ = atlas->Find(fx->sprite);
    spriteGeneration_ = system.atlasGeneration();
  }
  const SDL_Point page = system.AtlasPageSize(sprite_.page);
  const Vec2 origin = fx->worldSpace ? Vec2{} : transform().position().xy();
  SDL_Vertex corners[4];
  for (const auto& p : emitter_.particles()) {
    const float size = emitter_.SizeOf(p);
    const Placement at = Placement::Of(origin + p.position, p.rotation, {1, 1});
    if (BuildSpriteQuad(sprite_, page, {size, size}, at, emitter_.ColorOf(p), view, corners))
      quads_.insert(quads_.end(), std::begin(corners), std::end(corners));
  }
  return !quads_.empty();
}

void ParticleSystem::Emit(SpriteBatch& batch, RenderSystem&) {
  const TextureKey key{TextureKey::Source::AtlasPage, sprite_.page};
  for (size_t i = 0; i + 3 < quads_.size(); i += 4) {
    const SDL_Vertex quad[4] = {quads_[i], quads_[i + 1], quads_[i + 2], quads_[i + 3]};
    batch.AddQuad(key, quad);
  }
}

void FieldCodec<ParticleEffectName>::Read(const Json& j, ParticleEffectName& out, BindContext& ctx) {
  if (!j.is_string()) return ctx.Fail("expected a particle effect name");
  out.name = j.get<std::string>();
  if (!ParticleLibrary::Instance().Exists(out.name)) ctx.Fail("no particle effect '" + out.name + "'");
}

void ParticleSystem::Fields(FieldList<ParticleSystem>& f) {
  f.Include<Renderer>()
      .Field("effect", &ParticleSystem::effect)
      .Field("playOnAwake", &ParticleSystem::playOnAwake)
      .Field("unscaledTime", &ParticleSystem::unscaledTime);
}

}  // namespace engine
