/*
 * Turns the JSON of a particle effect into a ParticleEffect that an emitter can play. Parse binds
 * the members through a shared field list, with codecs here for ranges and bursts, and problems
 * are reported to the BindContext. It then fills empty key lists and sorts the bursts, because
 * sampling and emitting rely on both.
 */
#include "engine/render/ParticleEffect.h"

#include <algorithm>

#include "engine/templates/FieldCodec.h"

namespace engine {

// A specialisation must be declared before the first use that would instantiate it, so both codecs
// stand above EffectFields.
template <>
struct FieldCodec<ParticleEffect::Range> {
  // A number, or [min, max].
  static void Read(const Json& j, ParticleEffect::Range& out, BindContext& ctx) {
    // A lone 0.5 becomes the range 0.5 to 0.5, which gives every particle the same value.
    if (j.is_number()) {
      out.min = out.max = j.get<float>();
      return;
    }
    if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number())
      return ctx.Fail("expected a number or [min, max]");
    out.min = j[0].get<float>();
    out.max = j[1].get<float>();
  }
};

template <>
struct FieldCodec<ParticleEffect::Burst> {
  static void Read(const Json& j, ParticleEffect::Burst& out, BindContext& ctx) {
    if (!j.is_object()) return ctx.Fail("expected {\"time\": .., \"count\": ..}");
    if (j.contains("time")) FieldCodec<float>::Read(j["time"], out.time, ctx);
    if (j.contains("count")) FieldCodec<int>::Read(j["count"], out.count, ctx);
    if (out.count < 0 || out.count > ParticleEffect::kMostParticles) {
      FieldScope scope(ctx, "count");
      ctx.Fail(std::to_string(out.count) + " is outside 0 to " + std::to_string(ParticleEffect::kMostParticles));
      // The reported count is not kept, so this burst emits nothing.
      out.count = 0;
    }
  }
};

namespace {
// An effect plays for at most a minute per loop and emits at most as many a
// second as it can hold.
constexpr float kLongest = 60;
constexpr float kMostPerSecond = ParticleEffect::kMostParticles;

struct EffectFields {
  static void Fields(FieldList<ParticleEffect>& f) {
    f.Field("duration", &ParticleEffect::duration, 0.0f, kLongest)
        .Field("loop", &ParticleEffect::loop)
        .Field("maxParticles", &ParticleEffect::maxParticles, 1, ParticleEffect::kMostParticles)
        .Field("rate", &ParticleEffect::rate, 0.0f, kMostPerSecond)
        .Field("bursts", &ParticleEffect::bursts)
        .Field("lifetime", &ParticleEffect::lifetime)
        .Field("speed", &ParticleEffect::speed)
        .Field("direction", &ParticleEffect::direction)
        .Field("spread", &ParticleEffect::spread)
        .Field("gravity", &ParticleEffect::gravity)
        .Field("emitRadius", &ParticleEffect::emitRadius)
        .Field("size", &ParticleEffect::size)
        .Field("sizeOverLife", &ParticleEffect::sizeOverLife)
        .Field("rotation", &ParticleEffect::rotation)
        .Field("spin", &ParticleEffect::spin)
        .Field("colorOverLife", &ParticleEffect::colorOverLife)
        .Field("sprite", &ParticleEffect::sprite)
        .Field("worldSpace", &ParticleEffect::worldSpace);
  }
};
}  // namespace

ParticleEffect ParticleEffect::Parse(std::string name, const nlohmann::json& json, BindContext& ctx) {
  // Built on the first call and reused by later ones, since the list does not depend on the effect
  // being read.
  static const FieldList<ParticleEffect> fields = [] {
    FieldList<ParticleEffect> f;
    EffectFields::Fields(f);
    return f;
  }();
  ParticleEffect effect;
  effect.name = std::move(name);
  fields.Bind(effect, json, ctx, {});
  // SampleOverLife needs at least one key: with none, its size() - 1 would wrap around and it
  // would read outside the list.
  if (effect.sizeOverLife.empty()) effect.sizeOverLife = {1};
  if (effect.colorOverLife.empty()) effect.colorOverLife = {Color::White()};
  // The emitter walks the bursts with one index and stops at the first not yet due. Left as 0.5
  // then 0, the burst at 0 would wait behind the other. Bursts at equal times keep their written
  // order.
  std::stable_sort(effect.bursts.begin(), effect.bursts.end(),
                   [](const Burst& a, const Burst& b) { return a.time < b.time; });
  return effect;
}

}  // namespace engine
