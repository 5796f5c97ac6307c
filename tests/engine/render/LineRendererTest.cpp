/*
 * Draws lines through the whole render system and checks them by the pixels they cover and the
 * frame's counts. The scene shows 7 x 14 units around the origin, so points must stay within 3.5
 * units sideways to be seen.
 */
#include <gtest/gtest.h>

#include "engine/render/LineRenderer.h"
#include "tests/engine/render/RenderSystemFixture.h"

namespace engine {
namespace {

using LineRendererScene = testing::RenderScene;

constexpr SDL_Color kGreen{40, 220, 60, 255};

LineRenderer* AddLine(World& world, std::vector<Vec3> points, float width) {
  auto* line = world.CreateEntity("Beam")->AddComponent<LineRenderer>();
  line->positions = std::move(points);
  line->width = width;
  line->color = {kGreen.r / 255.0f, kGreen.g / 255.0f, kGreen.b / 255.0f, 1};
  return line;
}

// Half the width is 0.25, so 0.2 off the line is still green and 0.35 is background. Three points
// make two segments, one quad each.
TEST_F(LineRendererScene, ALineIsABandOfItsWidthThroughItsPoints) {
  AddLine(world, {{-2, 0, 0}, {2, 0, 0}, {2, 3, 0}}, 0.5f);
  Draw();
  EXPECT_TRUE(testing::Near(PixelAt({0, 0}), kGreen));
  EXPECT_TRUE(testing::Near(PixelAt({-1.9f, 0.2f}), kGreen));
  EXPECT_TRUE(testing::Near(PixelAt({0, 0.35f}), kBackground));
  EXPECT_TRUE(testing::Near(PixelAt({2, 2.5f}), kGreen));  // the turn upwards
  EXPECT_TRUE(testing::Near(PixelAt({1, 2.5f}), kBackground));
  EXPECT_EQ(system().stats().quads, 2);
}

// Turned by 90 degrees, the point (2, 0) becomes (0, 2), so the line runs from (-1, -3) up to (-1,
// -1). The point (0, -3) would be green if the turn were ignored.
TEST_F(LineRendererScene, LocalPointsMoveAndTurnWithTheEntity) {
  LineRenderer* line = AddLine(world, {{0, 0, 0}, {2, 0, 0}}, 0.4f);
  line->useWorldSpace = false;
  line->transform().SetPosition({-1, -3, 0});
  line->transform().SetRotation(90);
  Draw();
  EXPECT_TRUE(testing::Near(PixelAt({-1, -2}), kGreen));
  EXPECT_TRUE(testing::Near(PixelAt({0, -3}), kBackground));
}

TEST_F(LineRendererScene, LinesWithTooFewPointsOrOutOfViewDrawNothing) {
  AddLine(world, {{0, 0, 0}}, 0.5f);
  AddLine(world, {{10, 0, 0}, {12, 0, 0}}, 0.5f);
  Draw();
  EXPECT_EQ(system().stats().renderersDrawn, 0);
  EXPECT_EQ(system().stats().quads, 0);
}

}  // namespace
}  // namespace engine
