#include "home/GachaRevealFlow.h"

#include <gtest/gtest.h>

#include <vector>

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

  // When each card comes out, and when the grid starts.
  std::vector<float> cardAt;
  float gridAt = -1;
  float now = 0;
  while (!flow.IsGrid() && now < 60000) {
    flow.Tick(kFrame);
    now += kFrame;
    if (flow.CardShown() == static_cast<int>(cardAt.size())) {
      cardAt.push_back(now);
      EXPECT_TRUE(flow.CanSkip());
    }
  }
  gridAt = now;
  ASSERT_EQ(cardAt.size(), 10u);
  EXPECT_NEAR(cardAt[0], GachaRevealFlow::kOpenMs, kFrame);
  // Each card hands over 4.2 s after it came out, and the next comes 0.2 s later.
  for (size_t i = 1; i < cardAt.size(); ++i) EXPECT_NEAR(cardAt[i] - cardAt[i - 1], 4400, 2 * kFrame) << i;
  EXPECT_NEAR(gridAt - cardAt.back(), 4200, 2 * kFrame);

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
