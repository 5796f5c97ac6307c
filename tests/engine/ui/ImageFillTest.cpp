/*
 * Checks the mesh built for partly filled images, both radial sweeps and straight bars. Each test
 * builds a mesh for the same 200 x 100 rectangle and compares its area with the expected share,
 * then checks that the vertices stay within the expected part. The two checks work together: area
 * alone would accept the wrong side, and bounds alone would accept too small a shape.
 */
#include "engine/ui/ImageFill.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// A 200 x 100 bar with its lower-left corner at (100, 50).
constexpr UiRect kRect{100, 50, 200, 100};
constexpr UiRect kUv{0, 0, 1, 1};

UiMesh Fill(FillSettings fill) {
  UiMesh mesh;
  AddFilledImage(mesh, kRect, kUv, Color::White(), fill);
  return mesh;
}

// The small margin is needed because correct vertices lie right on the edges, where rounding can
// push them just outside.
bool Inside(Vec2 p, UiRect r) { return p.x >= r.x - 1e-3f && p.x <= r.max().x + 1e-3f && p.y >= r.y - 1e-3f && p.y <= r.max().y + 1e-3f; }

TEST(ImageFill, RadialSweepCoversItsShareOfTheImageFromItsOrigin) {
  struct Case {
    float amount;
    FillOrigin origin;
    bool clockwise;
    UiRect within;  // where every vertex must lie
  };
  // Quarter turns about the centre cut the image into equal parts of 100 x 50, so an amount of
  // 0.25 gives 5000 of 20000. Here y grows upwards, so clockwise from the bottom goes to the lower
  // left.
  const Case cases[] = {
      {0, FillOrigin::Top, true, kRect},
      {0.25f, FillOrigin::Top, true, {200, 100, 100, 50}},    // the upper-right quarter
      {0.25f, FillOrigin::Top, false, {100, 100, 100, 50}},   // the upper-left quarter
      {0.25f, FillOrigin::Bottom, true, {100, 50, 100, 50}},  // the lower-left quarter
      {0.5f, FillOrigin::Left, true, {100, 100, 200, 50}},    // the upper half
      {1, FillOrigin::Top, true, kRect},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "amount " << c.amount << " origin " << int(c.origin));
    const UiMesh mesh = Fill({FillMethod::Radial360, c.origin, c.amount, c.clockwise});
    EXPECT_NEAR(mesh.Area(), kRect.width * kRect.height * c.amount, 0.5);
    for (const UiVertex& v : mesh.vertices) EXPECT_TRUE(Inside(v.position, c.within)) << v.position.x << "," << v.position.y;
  }
  // With an amount of 0 the vertex loop has nothing to reject, so emptiness is checked separately.
  EXPECT_TRUE(Fill({FillMethod::Radial360, FillOrigin::Top, 0, true}).empty());
}

TEST(ImageFill, TextureFollowsTheShownPart) {
  const UiMesh quarter = Fill({FillMethod::Radial360, FillOrigin::Top, 0.25f, true});
  for (const UiVertex& v : quarter.vertices) {
    // The upper-right quarter of the sprite: u from 0.5, v (down the page) to 0.5.
    EXPECT_GE(v.uv.x, 0.5f - 1e-4f);
    EXPECT_LE(v.uv.y, 0.5f + 1e-4f);
  }
}

TEST(ImageFill, BarsGrowFromTheirOrigin) {
  struct Case {
    FillMethod method;
    FillOrigin origin;
    UiRect shown;
  };
  // At 0.3 a horizontal bar is 60 wide and a vertical one 30 high. Filling from the right starts
  // at 300 - 60 = 240, and from the top at 150 - 30 = 120.
  const Case cases[] = {
      {FillMethod::Horizontal, FillOrigin::Left, {100, 50, 60, 100}},
      {FillMethod::Horizontal, FillOrigin::Right, {240, 50, 60, 100}},
      {FillMethod::Vertical, FillOrigin::Bottom, {100, 50, 200, 30}},
      {FillMethod::Vertical, FillOrigin::Top, {100, 120, 200, 30}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.origin));
    const UiMesh mesh = Fill({c.method, c.origin, 0.3f, true});
    EXPECT_NEAR(mesh.Area(), c.shown.width * c.shown.height, 0.01);
    for (const UiVertex& v : mesh.vertices) EXPECT_TRUE(Inside(v.position, c.shown));
  }
}

}  // namespace
}  // namespace engine
