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
  const SpriteQuadBuilder quad(sprite_, system.AtlasPageSize(sprite_.page));
  if (!quad.drawable()) return false;
  const Vec2 origin = fx->worldSpace ? Vec2{} : transform().position().xy();
  // One tight pass over the particles: those off the screen are passed over
  // on a bound of their centre and size, the rest written as quads.
  SDL_Vertex corners[4];
  for (const auto& p : emitter_.particles()) {
    const float size = emitter_.SizeOf(p);
    const Vec2 at = origin + p.position;
    if (!quad.MayShow(at, {size, size}, {1, 1}, view)) continue;
    if (quad.Build({size, size}, Placement::Of(at, p.rotation, {1, 1}), emitter_.ColorOf(p), view, corners))
      quads_.insert(quads_.end(), std::begin(corners), std::end(corners));
  }
  return !quads_.empty();
}

void ParticleSystem::Emit(SpriteBatch& batch, RenderSystem&) {
  batch.AddQuads({TextureKey::Source::AtlasPage, sprite_.page}, quads_.data(), static_cast<int>(quads_.size() / 4));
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
