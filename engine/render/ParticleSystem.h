#pragma once
#include <SDL2/SDL_render.h>

#include <string>
#include <vector>

#include "engine/render/ParticleEmitter.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteQuad.h"
#include "engine/templates/FieldCodec.h"

namespace engine {

// A particle effect named as its file under content/particles/ ("hit_spark").
struct ParticleEffectName {
  std::string name;
};

// An effect is authored by its name; a name with no effect file is a fault.
template <>
struct FieldCodec<ParticleEffectName> {
  static void Read(const Json& j, ParticleEffectName& out, BindContext& ctx);
};

// Plays an authored particle effect at its entity and draws its particles.
// Pools reuse these: Play restarts the effect from nothing.
class ParticleSystem : public Renderer {
  // What the draw reads each frame lies next to the renderer's own fields,
  // in the lines the render system fetches ahead of each renderer's turn.
  uint64_t spriteGeneration_ = 0;
  int spritePage_ = 0;
  ParticleEmitter emitter_;
  SpriteQuadBuilder quad_;

 public:
  ParticleEffectName effect;
  bool playOnAwake = true;
  // Runs on real time (effects shown over a paused game).
  bool unscaledTime = false;

  void Play();
  void Stop(bool clear = false);
  bool isPlaying() const { return emitter_.isPlaying(); }
  const ParticleEmitter& emitter() const { return emitter_; }

  void OnBuilt() override;
  void Awake() override;
  void OnEnable() override;
  void Update() override;
  bool Prepare(const Camera::Projection& view, RenderSystem& system) override;
  void Emit(SpriteBatch& batch, RenderSystem& system) override;
  void FetchAhead(DrawStep step) const override;

  static void Fields(FieldList<ParticleSystem>& f);

 private:
  void Load();
  // Writes the quads of the particles that show, in their order, one after
  // another into `corners`, up to `most` of them; says how many it wrote.
  int BuildQuads(const Camera::Projection& view, SDL_Vertex* corners, int most) const;
};

}  // namespace engine
