#include "home/GachaRevealFlow.h"

#include <gtest/gtest.h>

namespace swarmbreak {
namespace {

constexpr float kFrame = 1000.0f / 60;

// Runs frames of the screen for about `ms`.
void Play(GachaRevealFlow& flow, float ms) {
  for (float t = 0; t < ms; t += kFrame) flow.Tick(kFrame);
}

TEST(GachaRevealFlowTest, TenCardsComeOneAfterAnotherThenTheGridOfTen) {
  GachaRevealFlow flow;
  flow.Start(10);
  EXPECT_EQ(flow.CardShown(), -1);  // the chest opens first
  EXPECT_FALSE(flow.CanSkip());
  Play(flow, GachaRevealFlow::kOpenMs + kFrame);
  ASSERT_EQ(flow.CardShown(), 0);
  EXPECT_TRUE(flow.CanSkip());

  // Each card hands over about 4.2 s after it came out, 0.2 s before the next.
  for (int card = 1; card < 10; ++card) {
    Play(flow, 4200 - 2 * kFrame);
    EXPECT_EQ(flow.CardShown(), card - 1);
    Play(flow, GachaRevealFlow::kOpenMs + 3 * kFrame);
    EXPECT_EQ(flow.CardShown(), card);
  }
  Play(flow, 4200 + kFrame);
  ASSERT_TRUE(flow.IsGrid());
  EXPECT_FALSE(flow.IsEndReward());
  Play(flow, 10 * GachaRevealFlow::kCellMs + kFrame);
  EXPECT_EQ(flow.CellsShown(), 10);
  EXPECT_TRUE(flow.IsEndReward());
}

TEST(GachaRevealFlowTest, SkipAtAnyCardJumpsToTheGridAndCloseComesWithTheLastCell) {
  for (int skipAt : {0, 4, 9}) {
    SCOPED_TRACE(skipAt);
    GachaRevealFlow flow;
    flow.Start(10);
    Play(flow, GachaRevealFlow::kOpenMs + kFrame + skipAt * (4200 + GachaRevealFlow::kOpenMs));
    ASSERT_EQ(flow.CardShown(), skipAt);
    ASSERT_TRUE(flow.Skip());
    EXPECT_TRUE(flow.IsGrid());
    EXPECT_EQ(flow.CardShown(), -1);

    EXPECT_FALSE(flow.Skip());  // a second skip does nothing
    Play(flow, 5 * GachaRevealFlow::kCellMs + kFrame);
    EXPECT_EQ(flow.CellsShown(), 5);
    EXPECT_FALSE(flow.IsEndReward());
    Play(flow, 5 * GachaRevealFlow::kCellMs + kFrame);
    EXPECT_EQ(flow.CellsShown(), 10);
    EXPECT_TRUE(flow.IsEndReward());
  }
}

TEST(GachaRevealFlowTest, NoSkipWhileTheChestOpensAndNothingToShowEndsAtOnce) {
  GachaRevealFlow flow;
  flow.Start(1);
  EXPECT_FALSE(flow.Skip());
  EXPECT_FALSE(flow.IsGrid());

  flow.Start(0);
  EXPECT_TRUE(flow.IsEndReward());
  EXPECT_FALSE(flow.Skip());
}

}  // namespace
}  // namespace swarmbreak
