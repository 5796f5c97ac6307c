/*
 * Checks when tweens advance and when they report completion: scaled against real time, delays,
 * loop modes, and zero or endless length. Tests step the world in frames of 0.1 s and mostly use
 * linear one-second moves over 10 units, so elapsed time converts directly to position. The loop
 * cases are a table run through one parameterised test that reuses the same fixture.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "tests/support/TestWorld.h"

namespace engine {
namespace {

class TweenTiming : public testing::TestWorld {
 protected:
  Transform& Thing() { return world.CreateEntity("thing")->transform(); }
  // Plays in frames of a tenth of a second so times land on frame edges.
  void Play(double seconds) { Advance(seconds, 0.1); }
};

TEST_F(TweenTiming, ARealTimeTweenPlaysDuringPauseWhileAScaledOneStandsStill) {
  Transform& popup = Thing();
  Transform& monster = Thing();
  Tweens::MoveLocal(popup, {10, 0, 0}, 1.0f).SetEase(Ease::Linear).SetUpdate(true);
  Tweens::MoveLocal(monster, {10, 0, 0}, 1.0f).SetEase(Ease::Linear);
  // With the scale at 0, only the tween set to real time moves. Once it is back at 1 both advance,
  // so the popup ends half a second ahead.
  Time::SetTimeScale(0);
  Play(0.5);
  EXPECT_NEAR(popup.localPosition().x, 5.0f, 1e-4f);
  EXPECT_FLOAT_EQ(monster.localPosition().x, 0.0f);
  Time::SetTimeScale(1);
  Play(0.5);
  EXPECT_FLOAT_EQ(popup.localPosition().x, 10.0f);
  EXPECT_NEAR(monster.localPosition().x, 5.0f, 1e-4f);
}

TEST_F(TweenTiming, ADelayHoldsTheStartValueUntilItIsOverAndTheRestOfTheFrameCounts) {
  Transform& t = Thing();
  Tweens::Move(t, {4, 0, 0}, 1.0f).SetEase(Ease::Linear).SetDelay(0.25f);
  Play(0.2);
  t.SetPosition({2, 0, 0});  // moved meanwhile: the tween starts from here
  Play(0.1);
  // The third frame reaches 0.3 s, 0.05 s past the delay, and that remainder is played at once: 2
  // + 2 * 0.05 = 2.1. Had the start been read when the tween was created, x would be 0.2.
  EXPECT_NEAR(t.position().x, 2.0f + 2.0f * 0.05f, 1e-4f);
  Play(1.0);
  EXPECT_FLOAT_EQ(t.position().x, 4.0f);
}

struct LoopCase {
  const char* name;
  LoopType type;
  // A count of -1 loops without end.
  int loops;
  // Seconds played before x is read; a time beyond the last loop checks the resting value.
  double at;
  float expected;
};

void PrintTo(const LoopCase& c, std::ostream* os) { *os << c.name; }

class TweenLoops : public TweenTiming, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(TweenLoops, ValueAtAChosenTime) {
  const LoopCase& c = GetParam();
  Transform& t = Thing();
  Tweens::MoveLocal(t, {10, 0, 0}, 1.0f).SetEase(Ease::Linear).SetLoops(c.loops, c.type);
  Play(c.at);
  EXPECT_NEAR(t.localPosition().x, c.expected, 1e-3f);
}

// At 1.3 s the second loop is 0.3 through: Restart gives 3, Yoyo is coming back and gives 7. At
// 7.2 s the endless Yoyo is in its eighth, backward loop, so 10 - 2 = 8. Incremental adds 10 per
// finished loop, so 2.5 s gives 25.
INSTANTIATE_TEST_SUITE_P(
    Loops, TweenLoops,
    ::testing::Values(LoopCase{"RestartSecondLoop", LoopType::Restart, 3, 1.3, 3},
                      LoopCase{"RestartEndsOnTarget", LoopType::Restart, 3, 5.0, 10},
                      LoopCase{"YoyoComingBack", LoopType::Yoyo, 2, 1.3, 7},
                      LoopCase{"YoyoEvenCountEndsAtStart", LoopType::Yoyo, 2, 3.0, 0},
                      LoopCase{"YoyoOddCountEndsOnTarget", LoopType::Yoyo, 3, 4.0, 10},
                      LoopCase{"YoyoForEver", LoopType::Yoyo, -1, 7.2, 8},
                      LoopCase{"IncrementalCarriesOn", LoopType::Incremental, 3, 2.5, 25},
                      LoopCase{"IncrementalEnds", LoopType::Incremental, 3, 9.0, 30}),
    [](const auto& info) { return info.param.name; });

TEST_F(TweenTiming, CompletionIsCalledOnceAfterTheFinalValueIsApplied) {
  Transform& t = Thing();
  int calls = 0;
  float seen = 0;
  Tweens::Scale(t, 2.0f, 0.3f).SetLoops(2, LoopType::Yoyo).OnComplete([&] {
    ++calls;
    seen = t.localScale().x;
  });
  // Two loops of 0.3 s last 0.6 s. At 0.5 s the first loop is over, which must not count as
  // completion. The callback then sees 1, as the second Yoyo loop returns to the start.
  Play(0.5);
  EXPECT_EQ(calls, 0);
  Play(1.0);
  EXPECT_EQ(calls, 1);
  EXPECT_FLOAT_EQ(seen, 1.0f);
}

TEST_F(TweenTiming, AnEndlessLoopNeverCompletesAndAZeroLengthTweenEndsAtOnce) {
  Transform& spinning = Thing();
  Transform& snapped = Thing();
  bool spinDone = false, snapDone = false;
  Tweens::Rotate(spinning, 360, 0.5f).SetLoops(-1).OnComplete([&] { spinDone = true; });
  Tweens::Move(snapped, {3, 3, 0}, 0).OnComplete([&] { snapDone = true; });
  Play(0.1);
  EXPECT_TRUE(snapDone);
  EXPECT_EQ(snapped.position(), Vec3(3, 3, 0));
  // Forty turns of 0.5 s, and still no completion.
  Play(20);
  EXPECT_FALSE(spinDone);
  EXPECT_TRUE(Tweens::IsTweening(spinning.entity()));
}

}  // namespace
}  // namespace engine
