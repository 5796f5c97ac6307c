/*
 * Plays the animations of a small two-bone rig, parsed from JSON, and checks looping, completion,
 * events, time scales, sampling and unknown names. The fixture's listeners write what the state
 * reports into completes and events, and the tests advance time with Step or Update before reading
 * those lists. A last test without the fixture checks the error texts of the rig parser.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/AnimationState.h"
#include "engine/core/Log.h"
#include "engine/templates/BindContext.h"

namespace engine {
namespace {

const char* kRig = R"({
  "bones": [{"name": "root"}, {"name": "body", "parent": "root", "position": [0, 0.3]}],
  "slots": [{"name": "body", "bone": "body", "sprite": "hero_body"}],
  "animations": {
    "run": {"duration": 1.0,
            "bones": {"body": {"translate": [{"time": 0, "value": [0, 0]}, {"time": 0.5, "value": [0, 0.2]},
                                             {"time": 1.0, "value": [0, 0]}],
                               "rotate": [{"time": 0, "value": -10}, {"time": 1, "value": 10}]}},
            "events": [{"time": 0, "name": "step"}, {"time": 0.5, "name": "step"}]},
    "death": {"duration": 0.6, "slots": {"body": {"color": [{"time": 0, "value": "#ffffff"},
                                                               {"time": 0.6, "value": "#ffffff00"}]}},
              "events": [{"time": 0.3, "name": "fall"}]}
  }
})";

class Rigs : public ::testing::Test {
 protected:
  // state was already constructed from the still empty rig. The body fills that same object, so
  // the tests rely on state seeing the rig's later content.
  Rigs() {
    BindContext ctx("hero.json", nullptr);
    rig = RigData::Parse("hero", nlohmann::json::parse(kRig), ctx);
    EXPECT_TRUE(ctx.ok()) << ctx.errors().front();
    state.AddCompleteListener([this](AnimationState::TrackEntry& e) { completes.push_back(e.name()); });
    state.AddEventListener(
        [this](AnimationState::TrackEntry& e, const std::string& name) { events.push_back({e.time, name}); });
  }
  // Adding 0.5 rounds the number of updates to the nearest integer, so a quotient just below a
  // whole number does not lose a step. 0.25 s makes five updates of 0.05 s.
  void Step(float seconds, float dt = 0.05f) {
    for (int i = 0; i < static_cast<int>(seconds / dt + 0.5f); ++i) state.Update(dt);
  }

  // Must stay declared before state, whose initializer uses it.
  RigData rig;
  AnimationState state{rig};
  std::vector<std::string> completes;
  std::vector<std::pair<float, std::string>> events;
};

TEST_F(Rigs, LoopingAnimationTellsEachLoopAndItsEvents) {
  state.SetAnimation(0, "run", true);
  Step(2.2f);
  EXPECT_EQ(completes, (std::vector<std::string>{"run", "run"}));
  ASSERT_EQ(events.size(), 5u);  // 0, 0.5, 1.0, 1.5, 2.0
  // The tolerance is one 0.05 s update plus a little slack, since an event is noticed only when an
  // update reaches its key. The expected 2.0 below shows that the entry's time runs on across
  // loops instead of wrapping at 1.0.
  EXPECT_NEAR(events[1].first, 0.5f, 0.051f);
  EXPECT_NEAR(events[4].first, 2.0f, 0.051f);
}

TEST_F(Rigs, OneShotCompletesOnceAndHoldsItsLastPose) {
  state.SetAnimation(0, "death", false);
  Step(0.25f);
  EXPECT_TRUE(events.empty());
  Step(0.1f);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].second, "fall");
  // Brings the total to 2.35 s, far past the 0.6 s duration, so a repeated completion or a return
  // to the opaque first key would show.
  Step(2.0f);
  EXPECT_EQ(completes, (std::vector<std::string>{"death"}));
  std::vector<AnimationState::BonePose> bones;
  std::vector<Color> colors;
  std::vector<bool> keyed;
  state.Sample(bones, colors, keyed);
  EXPECT_NEAR(colors[0].a, 0.0f, 1e-5);
}

TEST_F(Rigs, TimeScalesMultiply) {
  state.timeScale = 2;
  state.SetAnimation(0, "death", false)->timeScale = 2;  // 0.6 s at 4x: done in 0.15 s
  // 0.1 s at 4x is 0.4 s of the animation, short of 0.6, and the next step brings it to 0.8. With
  // only one of the two scales it would stand at 0.4 by then and not complete.
  Step(0.1f);
  EXPECT_TRUE(completes.empty());
  Step(0.1f);
  EXPECT_EQ(completes.size(), 1u);
}

TEST_F(Rigs, SampleInterpolatesBetweenKeys) {
  state.SetAnimation(0, "run", true);
  // A quarter of the way through, the translation is half-way from 0 to 0.2, giving 0.1, and the
  // rotation is -10 + 20 * 0.25 = -5. The position is the keyed offset alone, without the bone's
  // own 0.3.
  state.Update(0.25f);
  std::vector<AnimationState::BonePose> bones;
  std::vector<Color> colors;
  std::vector<bool> keyed;
  state.Sample(bones, colors, keyed);
  EXPECT_FALSE(bones[0].keyed);
  EXPECT_TRUE(bones[1].keyed);
  EXPECT_NEAR(bones[1].position.y, 0.1f, 1e-4);
  EXPECT_NEAR(bones[1].rotation, -5.0f, 1e-4);
}

TEST_F(Rigs, ACompleteListenerCanStartTheNextAnimation) {
  state.AddCompleteListener([this](AnimationState::TrackEntry& e) {
    // Replaces the track's entry from inside its own completion callback, so Update has to cope
    // with the current entry changing while listeners run.
    if (e.name() == "death") state.SetAnimation(0, "run", true);
  });
  state.SetAnimation(0, "death", false);
  Step(0.7f);
  ASSERT_NE(state.GetCurrent(0), nullptr);
  EXPECT_EQ(state.GetCurrent(0)->name(), "run");
}

TEST_F(Rigs, UnknownAnimationIsLoggedOnceAndChangesNothing) {
  LogCapture log;
  state.SetAnimation(0, "run", true);
  EXPECT_EQ(state.SetAnimation(0, "fly", true), nullptr);
  EXPECT_EQ(state.SetAnimation(0, "fly", true), nullptr);
  EXPECT_EQ(log.Count("has no animation 'fly'"), 1);
  EXPECT_EQ(state.GetCurrent(0)->name(), "run");
}

TEST(RigParse, FaultsNameTheField) {
  BindContext ctx("bad.json", nullptr);
  RigData::Parse("bad", nlohmann::json::parse(R"({
    "bones": [{"name": "root"}, {"name": "arm", "parent": "shoulder"}],
    "slots": [{"name": "arm", "bone": "leg"}],
    "animations": {"wave": {"bones": {"tail": {"rotate": []}}}}
  })"), ctx);
  // The whole list is compared, so one parse must gather all three faults in this order and add no
  // others, for instance about the slot without a sprite or the empty rotate list.
  std::vector<std::string> expected = {
      "bad.json: bones[1]: unknown parent bone (parents come before their children)",
      "bad.json: slots[0]: unknown bone 'leg'",
      "bad.json: animations.wave.bones.tail: unknown bone",
  };
  EXPECT_EQ(ctx.errors(), expected);
}

}  // namespace
}  // namespace engine
