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
  const ParticleEffect* fx = emitter_.effect();
  if (!fx || emitter_.particles().empty()) return false;
  if (const SpriteAtlas* atlas = system.atlas(); atlas && spriteGeneration_ != system.atlasGeneration()) {
    sprite_ = atlas->Find(fx->sprite);
    spriteGeneration_ = system.atlasGeneration();
    quad_ = SpriteQuadBuilder(sprite_, system.AtlasPageSize(sprite_.page));
  }
  if (!quad_.drawable()) return false;
  view_ = view;
  // The quads are built straight into the batch when drawn; here the
  // particles are only looked through until one shows.
  const Vec2 origin = fx->worldSpace ? Vec2{} : transform().position().xy();
  SDL_Vertex corners[4];
  for (const auto& p : emitter_.particles())
    if (BuildQuad(p, origin, corners)) return true;
  return false;
}

bool ParticleSystem::BuildQuad(const ParticleEmitter::Particle& p, Vec2 origin, SDL_Vertex* corners) const {
  const float life = ParticleEmitter::LifeOf(p);
  const float size = emitter_.SizeAt(p, life);
  const Vec2 at = origin + p.position;
  // Passed over on a bound of its centre and size before its quad is built.
  if (!quad_.MayShow(at, {size, size}, {1, 1}, view_)) return false;
  const Color color = emitter_.ColorAt(life);
  // Most effects never turn their particles: those are built without turning.
  if (p.rotation == 0) return quad_.BuildUpright(size, at, ToSdlColor(color), view_, corners);
  return quad_.Build({size, size}, Placement::Of(at, p.rotation, {1, 1}), color, view_, corners);
}

void ParticleSystem::Emit(SpriteBatch& batch, RenderSystem&) {
  const std::vector<ParticleEmitter::Particle>& particles = emitter_.particles();
  const Vec2 origin = emitter_.effect()->worldSpace ? Vec2{} : transform().position().xy();
  SDL_Vertex* room = batch.RoomFor({TextureKey::Source::AtlasPage, sprite_.page}, static_cast<int>(particles.size()));
  int kept = 0;
  for (const auto& p : particles)
    if (BuildQuad(p, origin, room + 4 * kept)) ++kept;
  batch.Keep(kept);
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
