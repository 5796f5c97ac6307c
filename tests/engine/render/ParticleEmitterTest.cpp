/*
 * Runs particle effects without a world or a renderer: a JSON text is parsed into an effect, an
 * emitter is pointed at it, started, and stepped by hand in small fixed times. The emitter is
 * given the address of the effect, so each test keeps the effect alive beside it. Counts, ages,
 * sizes and colours are then read straight from the emitter, and the last test checks the messages
 * for bad fields.
 */
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/templates/BindContext.h"

namespace engine {
namespace {

ParticleEffect Effect(const char* json) {
  BindContext ctx("fx.json", nullptr);
  ParticleEffect e = ParticleEffect::Parse("fx", nlohmann::json::parse(json), ctx);
  // The message is evaluated only when the check fails, so front() is never called on an empty
  // list.
  EXPECT_TRUE(ctx.ok()) << ctx.errors().front();
  return e;
}

void Play(ParticleEmitter& emitter, float seconds, float dt = 0.01f) {
  for (int i = 0; i < static_cast<int>(seconds / dt + 0.5f); ++i) emitter.Update(dt, {0, 0}, 0);
}

TEST(Particles, ABurstLivesItsLifetimeThenTheEffectEnds) {
  // The lifetimes are drawn from a range, and the seed makes them the same on each run.
  Random::Seed(3);
  ParticleEffect fx = Effect(R"({"duration": 0.2, "bursts": [{"time": 0, "count": 12}],
                                 "lifetime": [0.3, 0.5], "speed": 2, "spread": 360})");
  ParticleEmitter emitter;
  emitter.SetEffect(&fx);
  emitter.Play();
  Play(emitter, 0.01f);
  EXPECT_EQ(emitter.count(), 12);
  Play(emitter, 0.28f);
  EXPECT_EQ(emitter.count(), 12);  // none is older than 0.3 s yet
  // At 0.29 s the duration of 0.2 s is over, yet the effect counts as playing while particles
  // live. At 0.54 s even the longest life of 0.5 s has ended.
  EXPECT_TRUE(emitter.isPlaying());
  Play(emitter, 0.25f);
  EXPECT_EQ(emitter.count(), 0);
  EXPECT_FALSE(emitter.isPlaying());
}

// Nothing dies within the test, as each particle lives 10 s. Half a second at 50 a second gives
// about 25; the full second would give 50, but the cap holds it at 30.
TEST(Particles, RateEmitsEvenlyUpToTheCap) {
  ParticleEffect fx = Effect(R"({"duration": 1, "rate": 50, "lifetime": 10, "maxParticles": 30})");
  ParticleEmitter emitter;
  emitter.SetEffect(&fx);
  emitter.Play();
  Play(emitter, 0.5f);
  EXPECT_NEAR(emitter.count(), 25, 1);
  Play(emitter, 0.5f);
  EXPECT_EQ(emitter.count(), 30);
}

TEST(Particles, SizeAndColourFollowTheLife) {
  ParticleEffect fx = Effect(R"({"bursts": [{"time": 0, "count": 1}], "lifetime": 1, "size": 0.4,
                                 "sizeOverLife": [1, 0], "colorOverLife": ["#ffffff", "#ffffff00"]})");
  ParticleEmitter emitter;
  emitter.SetEffect(&fx);
  emitter.Play();
  Play(emitter, 0.5f);
  ASSERT_EQ(emitter.count(), 1);
  // Half way through its life the size factor is 0.5, so 0.4 becomes 0.2, and the alpha is half
  // way from opaque to clear.
  EXPECT_NEAR(emitter.SizeOf(0), 0.2f, 0.01f);
  EXPECT_NEAR(emitter.ColorOf(0).a, 0.5f, 0.02f);
}

// Particles are drawn in the emitter's order, so overlapping ones keep
// which lies on top: one whose life ends gives its place to the last, with
// all it carries. One is born a frame where the emitter stands at x = frame,
// and each lives five frames.
TEST(Particles, TheLastTakesTheDeadOnesPlace) {
  ParticleEffect fx = Effect(R"({"duration": 10, "rate": 100, "lifetime": 0.045, "speed": 0})");
  ParticleEmitter emitter;
  emitter.SetEffect(&fx);
  emitter.Play();
  for (int frame = 0; frame < 7; ++frame) emitter.Update(0.01f, {static_cast<float>(frame), 0}, 0);
  // Deaths come before the frame's birth. In frame 5 particle 0 is 0.05 s old and dies: 0 1 2 3 4
  // becomes 4 1 2 3, then 5 is added. In frame 6 particle 1 dies, 5 takes its place, and 6 is
  // added: 4 5 2 3 6.
  const float born[] = {4, 5, 2, 3, 6};
  ASSERT_EQ(emitter.count(), 5);
  const ParticleEmitter::Particles p = emitter.particles();
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(emitter.PositionOf(i).x, born[i]);
    EXPECT_NEAR(p.age[i], 0.01f * (6 - born[i]), 1e-5f);
  }
}

TEST(Particles, LoopingEffectRepeatsItsBursts) {
  ParticleEffect fx = Effect(R"({"duration": 0.5, "loop": true, "bursts": [{"time": 0, "count": 3}],
                                 "lifetime": 0.1})");
  ParticleEmitter emitter;
  emitter.SetEffect(&fx);
  emitter.Play();
  Play(emitter, 0.6f);
  // The first burst died after 0.1 s, so these three can come only from a repeat.
  EXPECT_EQ(emitter.count(), 3);  // the second loop's burst, young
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
  // One bad field doesn't stop the parsing; each gets its own message. The list is compared in
  // order, and that order is by field name, not by place in the JSON.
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
  // The burst itself stays in the list, with only its refused count left at the default.
  EXPECT_EQ(fx.bursts.at(0).count, 0);
}

}  // namespace
}  // namespace engine
