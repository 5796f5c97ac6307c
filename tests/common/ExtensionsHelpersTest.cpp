/*
 * Tests the Extensions helpers that need more than their arguments: game time, a live component, a
 * transform or the current view. Most cases build entities in a test world and let Advance run the
 * clock, then look at a counter or a position. The viewport edge test is plain arithmetic and
 * needs no world, while the last test takes the same edge rule through a registered
 * ViewportSource.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "common/Extensions.h"
#include "common/ViewportSource.h"
#include "engine/core/Clock.h"
#include "tests/support/TestWorld.h"

namespace swarmbreak {
namespace {

using engine::Vec2;
using engine::Vec3;

class Helpers : public engine::testing::TestWorld {};

struct Holder : engine::Component {};

TEST_F(Helpers, DelayedActionWaitsGameTimeAndCallsOnce) {
  auto* holder = world.CreateEntity("holder")->AddComponent<Holder>();
  int calls = 0;
  Extensions::StartDelayAction(*holder, 0.5f, [&] { ++calls; });
  // With the scale at 0 no game time passes, so a whole second of advancing must not use up any of
  // the delay.
  engine::Time::SetTimeScale(0);
  Advance(1.0);
  EXPECT_EQ(calls, 0);
  engine::Time::SetTimeScale(1);
  // Game time is now 0.45 s, just short of 0.5; the next 0.1 s brings it to 0.55 and the call
  // comes. The further second afterwards shows that it does not repeat.
  Advance(0.45);
  EXPECT_EQ(calls, 0);
  Advance(0.1);
  EXPECT_EQ(calls, 1);
  Advance(1.0);
  EXPECT_EQ(calls, 1);
}

TEST_F(Helpers, DelayedActionIsCancelledByDeactivationAndDestruction) {
  engine::Entity* deactivated = world.CreateEntity("deactivated");
  engine::Entity* destroyed = world.CreateEntity("destroyed");
  int calls = 0;
  Extensions::StartDelayAction(*deactivated->AddComponent<Holder>(), 0.5f, [&] { ++calls; });
  Extensions::StartDelayAction(*destroyed->AddComponent<Holder>(), 0.5f, [&] { ++calls; });
  Advance(0.25);
  // Half the delay has passed. Switching off cancels the action for good, and switching on again
  // at once neither resumes nor restarts it.
  deactivated->SetActive(false);
  deactivated->SetActive(true);
  world.Destroy(destroyed);
  Advance(1.0);
  EXPECT_EQ(calls, 0);
}

TEST_F(Helpers, RandomElementDrawsEveryPositionAndNothingElse) {
  const std::vector<int> list{10, 20, 30};
  std::set<int> seen;
  // With even draws, the chance that 200 of them miss one of three elements is negligible.
  // Comparing the whole set also catches a value from outside the list.
  for (int i = 0; i < 200; ++i) seen.insert(Extensions::GetRandomElement(list));
  EXPECT_EQ(seen, (std::set<int>{10, 20, 30}));
  EXPECT_EQ(Extensions::GetRandomElement(std::vector<int>{7}), 7);
}

// Moves by `speed` along +x in every Update and every FixedUpdate.
struct Mover : engine::Component {
  // Selects which of the two callbacks moves the entity, so each instance tests one helper and
  // stays still in the other callback.
  bool physics = false;
  void Update() override {
    if (!physics) Extensions::MoveTransformWithoutPhysic(transform(), Vec2(1, 0), 2);
  }
  void FixedUpdate() override {
    if (physics) Extensions::MoveTransformWithPhysic(transform(), Vec2(0, 1), 3);
  }
};

TEST_F(Helpers, MovementStepsUseTheFrameAndTheFixedStepAndKeepZ) {
  engine::Entity* walker = world.CreateEntity("walker");
  engine::Entity* body = world.CreateEntity("body");
  walker->transform().SetPosition(Vec3(0, 0, 5));
  body->transform().SetPosition(Vec3(0, 0, -1));
  walker->AddComponent<Mover>();
  body->AddComponent<Mover>()->physics = true;
  // Twenty frames of 0.05 s at speed 2 give x = 2, and fifty fixed steps of 0.02 s at speed 3 give
  // y = 3. The helpers are handed no time step, so each must take the one that belongs to its
  // callback.
  Advance(1.0, 0.05);
  EXPECT_NEAR(walker->transform().position().x, 2.0f, 1e-4f);
  EXPECT_EQ(walker->transform().position().z, 5.0f);
  EXPECT_NEAR(body->transform().position().y, 3.0f, 1e-4f);  // fifty steps of 0.02 s
  EXPECT_EQ(body->transform().position().z, -1.0f);
}

TEST(EdgeOfViewport, EdgesAreTestedLeftRightBottomTopWithStrictBounds) {
  struct Case {
    Vec2 point;
    EdgeScreenType edge;
  };
  // A point exactly on a bound (0.07 and 0.93 across, 0.04 and 0.96 up) still counts as inside.
  // Where two edges apply, the sides win: (-0.2, 1.5) is both left and above, and gives LEFT.
  const Case cases[] = {
      {{0.07f, 0.5f}, EdgeScreenType::NONE},   {{0.0699f, 0.5f}, EdgeScreenType::LEFT},
      {{0.93f, 0.5f}, EdgeScreenType::NONE},   {{0.9301f, 0.5f}, EdgeScreenType::RIGHT},
      {{0.5f, 0.04f}, EdgeScreenType::NONE},   {{0.5f, 0.0399f}, EdgeScreenType::BOTTOM},
      {{0.5f, 0.96f}, EdgeScreenType::NONE},   {{0.5f, 0.9601f}, EdgeScreenType::TOP},
      {{-0.2f, 1.5f}, EdgeScreenType::LEFT},   {{1.2f, -0.3f}, EdgeScreenType::RIGHT},
      {{0.5f, -1.0f}, EdgeScreenType::BOTTOM}, {{0.5f, 0.5f}, EdgeScreenType::NONE},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Extensions::EdgeOfViewport(c.point), c.edge) << c.point.x << ", " << c.point.y;
}

// A camera stand-in: a 7 × 14 view with its bottom-left corner at the origin.
struct FixedView : ViewportSource {
  Vec2 WorldToViewportPoint(Vec3 p) const override { return {p.x / 7.0f, p.y / 14.0f}; }
};

TEST_F(Helpers, ScreenEdgeGoesThroughTheCurrentViewportSource) {
  engine::Entity* shot = world.CreateEntity("shot");
  // With the view below, x = 0.1 maps to 0.1 / 7, about 0.014, which is under the left bound of
  // 0.07. Without a source the same position gives NONE.
  shot->transform().SetPosition(Vec3(0.1f, 7.0f));
  EXPECT_EQ(Extensions::CheckTriggerEdgeScreen(shot->transform()), EdgeScreenType::NONE);  // no camera yet
  FixedView view;
  ViewportSource::SetCurrent(&view);
  EXPECT_EQ(Extensions::CheckTriggerEdgeScreen(shot->transform()), EdgeScreenType::LEFT);
  // Here x is 3.5 / 7 = 0.5, well inside, and y is 13.9 / 14, about 0.993, which is over the top
  // bound of 0.96.
  shot->transform().SetPosition(Vec3(3.5f, 13.9f));
  EXPECT_EQ(Extensions::CheckTriggerEdgeScreen(shot->transform()), EdgeScreenType::TOP);
  // The source is a local object that is registered by address, so it has to be taken out before
  // it goes out of scope.
  ViewportSource::SetCurrent(nullptr);
}

}  // namespace
}  // namespace swarmbreak
