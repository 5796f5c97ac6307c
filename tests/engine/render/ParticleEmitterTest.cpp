#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/templates/BindContext.h"

namespace engine {
namespace {

ParticleEffect Effect(const char* json) {
  BindContext ctx("fx.json", nullptr);
  ParticleEffect e = ParticleEffect::Parse("fx", nlohmann::json::parse(json), ctx);
  EXPECT_TRUE(ctx.ok()) << ctx.errors().front();
  return e;
}

void Play(ParticleEmitter& emitter, float seconds, float dt = 0.01f) {
  for (int i = 0; i < static_cast<int>(seconds / dt + 0.5f); ++i) emitter.Update(dt, {0, 0}, 0);
}

TEST(Particles, ABurstLivesItsLifetimeThenTheEffectEnds) {
  Random::Seed(3);
  ParticleEffect fx = Effect(R"({"duration": 0.2, "bursts": [{"time": 0, "count": 12}],
                                 "lifetime": [0.3, 0.5], "speed": 2, "spread": 360})");
  ParticleEmitter emitter;
  emitter.SetEffect(&fx);
  emitter.Play();
  Play(emitter, 0.01f);
  EXPECT_EQ(emitter.particles().size(), 12u);
  Play(emitter, 0.28f);
  EXPECT_EQ(emitter.particles().size(), 12u);  // none is older than 0.3 s yet
  EXPECT_TRUE(emitter.isPlaying());
  Play(emitter, 0.25f);
  EXPECT_TRUE(emitter.particles().empty());
  EXPECT_FALSE(emitter.isPlaying());
}

TEST(Particles, RateEmitsEvenlyUpToTheCap) {
  ParticleEffect fx = Effect(R"({"duration": 1, "rate": 50, "lifetime": 10, "maxParticles": 30})");
  ParticleEmitter emitter;
  emitter.SetEffect(&fx);
  emitter.Play();
  Play(emitter, 0.5f);
  EXPECT_NEAR(static_cast<int>(emitter.particles().size()), 25, 1);
  Play(emitter, 0.5f);
  EXPECT_EQ(emitter.particles().size(), 30u);
}

TEST(Particles, SizeAndColourFollowTheLife) {
  ParticleEffect fx = Effect(R"({"bursts": [{"time": 0, "count": 1}], "lifetime": 1, "size": 0.4,
                                 "sizeOverLife": [1, 0], "colorOverLife": ["#ffffff", "#ffffff00"]})");
  ParticleEmitter emitter;
  emitter.SetEffect(&fx);
  emitter.Play();
  Play(emitter, 0.5f);
  ASSERT_EQ(emitter.particles().size(), 1u);
  EXPECT_NEAR(emitter.SizeOf(emitter.particles()[0]), 0.2f, 0.01f);
  EXPECT_NEAR(emitter.ColorOf(emitter.particles()[0]).a, 0.5f, 0.02f);
}

TEST(Particles, LoopingEffectRepeatsItsBursts) {
  ParticleEffect fx = Effect(R"({"duration": 0.5, "loop": true, "bursts": [{"time": 0, "count": 3}],
                                 "lifetime": 0.1})");
  ParticleEmitter emitter;
  emitter.SetEffect(&fx);
  emitter.Play();
  Play(emitter, 0.6f);
  EXPECT_EQ(emitter.particles().size(), 3u);  // the second loop's burst, young
  emitter.Stop(true);
  EXPECT_FALSE(emitter.isPlaying());
}

TEST(Particles, BadFieldsAreReported) {
  BindContext ctx("fx.json", nullptr);
  const ParticleEffect fx = ParticleEffect::Parse(
      "fx",
      nlohmann::json::parse(
          R"({"maxParticles": 0, "lifetime": "long", "colour": 1, "rate": -3, "bursts": [{"count": 2000000000}]})"),
      ctx);
  const std::vector<std::string> expected = {
      "fx.json: bursts[0].count: 2000000000 is outside 0 to 10000",
      "fx.json: colour: unknown field",
      "fx.json: lifetime: expected a number or [min, max]",
      "fx.json: maxParticles: 0 is outside 1 to 10000",
      "fx.json: rate: -3 is outside 0 to 10000",
  };
  EXPECT_EQ(ctx.errors(), expected);
  // What was refused keeps its default, so nothing reserves room for it.
  EXPECT_EQ(fx.maxParticles, 64);
  EXPECT_EQ(fx.bursts.at(0).count, 0);
}

}  // namespace
}  // namespace engine
