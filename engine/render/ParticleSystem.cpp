#include "engine/render/ParticleSystem.h"

#include "engine/core/Clock.h"
#include "engine/core/Entity.h"
#include "engine/render/ParticleLibrary.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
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
  if (!fx || emitter_.count() == 0) return false;
  if (const SpriteAtlas* atlas = system.atlas(); atlas && spriteGeneration_ != system.atlasGeneration()) {
    const Sprite sprite = atlas->Find(fx->sprite);
    spriteGeneration_ = system.atlasGeneration();
    spritePage_ = sprite.page;
    quad_ = SpriteQuadBuilder(sprite, system.AtlasPageSize(sprite.page));
  }
  if (!quad_.drawable()) return false;
  // The quads are built straight into the batch when drawn; here the
  // particles are only looked through until one shows.
  SDL_Vertex corners[4];
  return BuildQuads(view, corners, 1) > 0;
}

int ParticleSystem::BuildQuads(const Camera::Projection& frameView, SDL_Vertex* corners, int most) const {
  const ParticleEmitter::Particles p = emitter_.particles();
  const Vec2 origin = emitter_.effect()->worldSpace ? Vec2{} : transform().position().xy();
  // A copy the corners' stores cannot be taken to change, so the loop keeps
  // it at hand.
  const Camera::Projection view = frameView;
  int kept = 0;
  for (int i = 0; i < p.count && kept < most; ++i) {
    const float life = ParticleEmitter::LifeOf(p.age[i], p.lifetime[i]);
    const float size = emitter_.SizeAt(p.size[i], life);
    const Vec2 at = origin + Vec2{p.x[i], p.y[i]};
    SDL_Vertex* quadCorners = corners + 4 * kept;
    // Most effects never turn their particles: those are built without
    // turning, and their exact quad says whether they show before their
    // colour is worked out. A turned one is passed over on a bound of its
    // centre and size before its quad is built.
    if (p.rotation[i] == 0) {
      kept += quad_.BuildUpright(size, at, [&] { return ToSdlColor(emitter_.ColorAt(life)); }, view, quadCorners);
    } else if (quad_.MayShow(at, {size, size}, {1, 1}, view)) {
      kept += quad_.Build({size, size}, Placement::Of(at, p.rotation[i], {1, 1}), emitter_.ColorAt(life), view,
                         quadCorners);
    }
  }
  return kept;
}

// Prepare mostly reads the first particle, which shows; Emit reads them all.
void ParticleSystem::FetchAhead(DrawStep step) const {
  emitter_.FetchAhead(step == DrawStep::Prepare ? 1 : emitter_.count());
}

void ParticleSystem::Emit(SpriteBatch& batch, RenderSystem& system) {
  const int count = emitter_.count();
  SDL_Vertex* room = batch.RoomFor({TextureKey::Source::AtlasPage, spritePage_}, count);
  batch.Keep(BuildQuads(system.frameView(), room, count));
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
