/*
 * Checks the geometry of the tweens that do more than slide from one value to another: punches,
 * paths, jumps, rotations, and floats or colours driven through a getter and setter. Most use
 * linear easing over one second, so the expected position at a given time can be worked out by
 * hand. Watch plays the frames and lets a test record extremes along the way, while final values
 * are mostly compared exactly, since a tween has to land on its target without drift.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "tests/support/TestWorld.h"

namespace engine {
namespace {

float Distance(Vec3 a, Vec3 b) {
  Vec3 d = a - b;
  return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}

class TweenShapes : public testing::TestWorld {
 protected:
  Transform& Thing(Vec3 at = {}) {
    Transform& t = world.CreateEntity("thing")->transform();
    t.SetPosition(at);
    return t;
  }
  // Plays `seconds` in small frames, handing each frame's position to `see`.
  template <class See>
  void Watch(double seconds, See see) {
    // Adding 0.5 before the cast rounds to the nearest frame count, so a product a hair under a
    // whole number does not lose a frame.
    for (int i = 0, n = static_cast<int>(seconds * 100 + 0.5); i < n; ++i) {
      world.Frame(0.01);
      see();
    }
  }
};

TEST_F(TweenShapes, APunchSwingsOutBothWaysAndReturnsToItsStart) {
  Transform& bottle = Thing();
  bottle.SetLocalScale({2, 2, 2});
  Tweens::PunchScale(bottle, {1.3f, 1.3f, 1.3f}, 1.0f, 1, 1.0f).SetEase(Ease::Linear);
  // Both start at the resting scale of 2. The full punch gives 2 + 1.3 = 3.3, and the tolerance
  // allows for a peak that falls between two frames.
  float highest = 2, lowest = 2;
  Watch(1.0, [&] {
    highest = std::max(highest, bottle.localScale().x);
    lowest = std::min(lowest, bottle.localScale().x);
  });
  EXPECT_NEAR(highest, 3.3f, 0.02f);  // the first swing reaches the full punch
  EXPECT_LT(lowest, 2.0f - 0.5f);     // and it swings back past the start
  EXPECT_EQ(bottle.localScale(), Vec3(2, 2, 2));
}

// The punch points down from y = 1, so swinging past the start would show as a y above 1. The last
// argument of 0 is what rules that out.
TEST_F(TweenShapes, APunchWithoutElasticityNeverSwingsPastItsStart) {
  Transform& monster = Thing({1, 1, 0});
  Tweens::PunchPosition(monster, {0, -0.45f, 0}, 0.5f, 3, 0.0f).SetEase(Ease::Linear);
  float highest = 1;
  Watch(0.5, [&] { highest = std::max(highest, monster.localPosition().y); });
  EXPECT_FLOAT_EQ(highest, 1.0f);
  EXPECT_EQ(monster.localPosition(), Vec3(1, 1, 0));
}

TEST_F(TweenShapes, ALinearPathPassesEveryPointAtConstantSpeed) {
  Transform& boomerang = Thing({0, 0, 0});
  // The starting position is not in the list, so the legs are 3, 4 and 3 long. At 10 units per
  // second the corners fall at 0.3 s and 0.7 s. Giving each leg equal time would put the object at
  // x = 2.7 after 0.3 s.
  const std::vector<Vec3> points{{3, 0, 0}, {3, 4, 0}, {0, 4, 0}};  // 10 units in all
  Tweens::Path(boomerang, points, 1.0f).SetEase(Ease::Linear);
  Watch(0.3, [] {});
  EXPECT_NEAR(Distance(boomerang.position(), {3, 0, 0}), 0, 1e-3f);
  Watch(0.4, [] {});
  EXPECT_NEAR(Distance(boomerang.position(), {3, 4, 0}), 0, 1e-3f);
  Watch(0.3, [] {});
  EXPECT_EQ(boomerang.position(), Vec3(0, 4, 0));
}

TEST_F(TweenShapes, ACurvedPathPassesCloseToEveryPointAndEndsOnTheLast) {
  Transform& boomerang = Thing({0, 0, 0});
  const std::vector<Vec3> points{{2, 2, 0}, {4, 0, 0}, {2, -2, 0}, {0, 0, 0}};
  Tweens::Path(boomerang, points, 1.0f, PathType::CatmullRom).SetEase(Ease::Linear);
  // Holds the smallest distance seen to each point, starting from a value larger than any distance
  // on this path.
  std::vector<float> closest(points.size(), 1e9f);
  Watch(1.0, [&] {
    for (size_t i = 0; i < points.size(); ++i)
      closest[i] = std::min(closest[i], Distance(boomerang.position(), points[i]));
  });
  // The four legs are at least 2.83 long each, so 100 frames move about 0.11 apiece. A sampled
  // position can therefore miss a point slightly even when the curve goes through it.
  for (float d : closest) EXPECT_LT(d, 0.1f);
  // The last point is also the start, so the distance check alone could be met by the first
  // frames.
  EXPECT_EQ(boomerang.position(), Vec3(0, 0, 0));
}

TEST_F(TweenShapes, AJumpArcsToItsPowerAndLandsOnTarget) {
  Transform& brick = Thing({0, 0, 0});
  Tweens::Jump(brick, {6, 0, 0}, 12.0f, 1, 1.0f).SetEase(Ease::Linear);
  float peak = 0;
  Watch(0.5, [&] { peak = std::max(peak, brick.position().y); });
  // Half way through a single hop the height equals the jump power, and x has covered half of the
  // 6 units.
  EXPECT_NEAR(peak, 12.0f, 1e-3f);
  EXPECT_NEAR(brick.position().x, 3.0f, 1e-3f);
  Watch(0.5, [] {});
  EXPECT_EQ(brick.position(), Vec3(6, 0, 0));
}

TEST_F(TweenShapes, SeveralHopsTouchTheGroundBetweenThem) {
  Transform& gem = Thing({0, 0, 0});
  Tweens::Jump(gem, {0, 2, 0}, 1.0f, 2, 1.0f).SetEase(Ease::Linear);
  Watch(0.5, [] {});
  EXPECT_NEAR(gem.position().y, 1.0f, 1e-3f);  // half way up the line, on the ground between hops
  Watch(0.5, [] {});
  EXPECT_EQ(gem.position(), Vec3(0, 2, 0));
}

TEST_F(TweenShapes, ARotationSpinsThroughMoreThanOneTurn) {
  Transform& card = Thing();
  Tweens::Rotate(card, 720, 1.0f).SetEase(Ease::Linear);
  Watch(0.75, [] {});
  // Three quarters of 720 is 540. The angle is read back unwrapped, not reduced to 180.
  EXPECT_NEAR(card.rotation(), 540, 1e-2f);
  Watch(0.25, [] {});
  EXPECT_FLOAT_EQ(card.rotation(), 720);
}

TEST_F(TweenShapes, AnyFloatOrColourTweensThroughItsGetterAndSetter) {
  Entity* bar = world.CreateEntity("bar");
  float fill = 0.2f;
  Color tint = Color::White();
  Tweens::To(bar, [&] { return fill; }, [&](float v) { fill = v; }, 1.0f, 1.0f).SetEase(Ease::Linear);
  Tweens::ToColor(bar, [&] { return tint; }, [&](Color c) { tint = c; }, Color{1, 0, 0, 0.2f}, 1.0f)
      .SetEase(Ease::Linear);
  Watch(0.5, [] {});
  // Start values come from the getters: fill goes from 0.2 to 1, green from 1 to 0 and alpha from
  // 1 to 0.2, which gives 0.6, 0.5 and 0.6 half way.
  EXPECT_NEAR(fill, 0.6f, 1e-4f);
  EXPECT_NEAR(tint.g, 0.5f, 1e-4f);
  EXPECT_NEAR(tint.a, 0.6f, 1e-4f);
  Watch(0.5, [] {});
  EXPECT_FLOAT_EQ(fill, 1.0f);
  EXPECT_EQ(tint, (Color{1, 0, 0, 0.2f}));
}

}  // namespace
}  // namespace engine
