/*
 * Checks the engine's easing curves against the tweeny library's formulas. Each case pairs an
 * engine curve with a reference function, and the one test body runs once per case. It samples the
 * curve directly through EaseValue, then plays a real tween with it, so a curve that is right but
 * wrongly applied also fails.
 */
#include <gtest/gtest.h>
#include <tweeny/easing.h>

#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "tests/support/TestWorld.h"

namespace engine {
namespace {

struct EaseCase {
  const char* name;
  Ease ease;
  float (*reference)(float);
};

// GoogleTest finds this by argument-dependent lookup and prints the name in failures instead of
// the raw bytes.
void PrintTo(const EaseCase& c, std::ostream* os) { *os << c.name; }

class TweenEasing : public testing::TestWorld, public ::testing::WithParamInterface<EaseCase> {};

// A tween of 0 to 100 read at 0.4 s of 1 s follows the curve, and the curve
// begins at 0 and ends at 1.
TEST_P(TweenEasing, FollowsTheCurveAndMeetsItsEnds) {
  const EaseCase& c = GetParam();
  EXPECT_NEAR(EaseValue(c.ease, 0), 0, 1e-5f);
  EXPECT_NEAR(EaseValue(c.ease, 1), 1, 1e-5f);
  // The ends are shared by all the curves, so an inner point tells them apart: at 0.4 Linear gives
  // 0.4 and OutQuad 1 - 0.6 * 0.6 = 0.64.
  EXPECT_NEAR(EaseValue(c.ease, 0.4f), c.reference(0.4f), 1e-5f);

  Transform& t = world.CreateEntity("t")->transform();
  Tweens::MoveLocal(t, {100, 0, 0}, 1.0f).SetEase(c.ease);
  Advance(0.4, 0.1);
  EXPECT_NEAR(t.localPosition().x, 100 * c.reference(0.4f), 1e-2f);
  Advance(0.6, 0.1);
  EXPECT_FLOAT_EQ(t.localPosition().x, 100);
}

// The last argument names each test after its case, so names must be unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Curves, TweenEasing,
    ::testing::Values(
        EaseCase{"Linear", Ease::Linear, [](float t) { return t; }},
        EaseCase{"OutQuad", Ease::OutQuad, [](float t) { return tweeny::easing::quadraticOut.run(t, 0.f, 1.f); }},
        EaseCase{"InOutQuad", Ease::InOutQuad,
                 [](float t) { return tweeny::easing::quadraticInOut.run(t, 0.f, 1.f); }},
        EaseCase{"OutSine", Ease::OutSine, [](float t) { return tweeny::easing::sinusoidalOut.run(t, 0.f, 1.f); }},
        EaseCase{"OutCubic", Ease::OutCubic, [](float t) { return tweeny::easing::cubicOut.run(t, 0.f, 1.f); }},
        EaseCase{"InExpo", Ease::InExpo, [](float t) { return tweeny::easing::exponentialIn.run(t, 0.f, 1.f); }},
        EaseCase{"OutBack", Ease::OutBack, [](float t) { return tweeny::easing::backOut.run(t, 0.f, 1.f); }},
        EaseCase{"OutElastic", Ease::OutElastic,
                 [](float t) { return tweeny::easing::elasticOut.run(t, 0.f, 1.f); }},
        EaseCase{"OutBounce", Ease::OutBounce, [](float t) { return tweeny::easing::bounceOut.run(t, 0.f, 1.f); }}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace engine
