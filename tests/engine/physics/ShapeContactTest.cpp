/*
 * Checks the narrow contact test between circles, boxes and capsules from a table of pairs. Small
 * builders fill in the world shapes, and each pair is tested as listed and, when it touches, again
 * with the two swapped. The normal points from the first shape to the second, and the depth is how
 * far they overlap along it.
 */
#include <gtest/gtest.h>

#include "engine/physics/ShapeContact.h"

namespace engine {
namespace {

WorldShape Circle(Vec2 c, float r) { return {ShapeKind::Circle, c, r, {}, {1, 0}, 0}; }
// The turn is stored as a unit axis, not as an angle, so zero degrees gives the plain x axis.
WorldShape Box(Vec2 c, Vec2 half, float degrees = 0) {
  return {ShapeKind::Box, c, 0, half, Vec2::FromAngle(degrees), 0};
}
// The half length covers only the straight part, without the round ends: radius 0.25 and half
// length 0.5 reach 0.75 from the centre. The default of 90 degrees stands the capsule upright.
WorldShape Capsule(Vec2 c, float r, float halfLength, float degrees = 90) {
  return {ShapeKind::Capsule, c, r, {}, Vec2::FromAngle(degrees), halfLength};
}

TEST(PhysicsShapeContactTable, EveryPairOfShapesMeetsWithTheRightNormalAndDepth) {
  struct Case {
    const char* what;
    WorldShape a, b;
    bool touch;
    Vec2 normal;
    float depth;
  };
  // Depths follow from the geometry. The box turned by 45 degrees has its corner at 1.4142 and the
  // circle begins at 1.5 - 0.2 = 1.3, giving 0.1142. A circle centred inside a box leaves by the
  // nearest face: 0.2 to the face plus its radius 0.1 gives 0.3. Overlapping boxes use the axis of
  // least overlap, 0.5 along x against 1.8 along y.
  const Case cases[] = {
      {"circles apart", Circle({0, 0}, 0.25f), Circle({0.6f, 0}, 0.25f), false, {}, 0},
      {"circles overlapping", Circle({0, 0}, 0.25f), Circle({0.4f, 0}, 0.25f), true, {1, 0}, 0.1f},
      {"circle beside a box", Circle({0, 1.2f}, 0.3f), Box({0, 0}, {1, 1}), true, {0, -1}, 0.1f},
      {"circle off a box corner", Circle({1.3f, 1.3f}, 0.3f), Box({0, 0}, {1, 1}), false, {}, 0},
      {"circle centre inside a box", Box({0, 0}, {1, 1}), Circle({0.8f, 0}, 0.1f), true, {1, 0}, 0.3f},
      {"circle on a turned box's corner", Box({0, 0}, {1, 1}, 45), Circle({1.5f, 0}, 0.2f), true, {1, 0}, 0.1142f},
      {"boxes overlapping", Box({0, 0}, {1, 1}), Box({1.5f, 0.2f}, {1, 1}), true, {1, 0}, 0.5f},
      {"boxes apart", Box({0, 0}, {1, 1}), Box({2.1f, 0}, {1, 1}), false, {}, 0},
      {"circle on a capsule's side", Capsule({0, 0}, 0.25f, 0.5f), Circle({0.4f, 0.3f}, 0.25f), true, {1, 0}, 0.1f},
      {"circle past a capsule's end", Capsule({0, 0}, 0.25f, 0.5f), Circle({0, 1.1f}, 0.25f), false, {}, 0},
      {"capsules crossing", Capsule({0, 0}, 0.2f, 1), Capsule({0.3f, 0}, 0.2f, 1), true, {1, 0}, 0.1f},
      {"capsule standing on a box", Box({0, 0}, {1, 0.5f}), Capsule({0, 1.2f}, 0.25f, 0.5f), true, {0, 1}, 0.05f},
      {"capsule across a box", Box({0, 0}, {1, 0.5f}), Capsule({0, 0.6f}, 0.2f, 2, 0), true, {0, 1}, 0.1f},
      {"capsule beside a box", Box({0, 0}, {1, 1}), Capsule({1.5f, 0}, 0.25f, 0.5f), false, {}, 0},
  };
  for (const Case& c : cases) {
    ShapeContact contact;
    ASSERT_EQ(ShapeContact::Test(c.a, c.b, contact), c.touch) << c.what;
    // Without a touch there is no normal or depth to compare, and the swapped test is skipped too.
    if (!c.touch) continue;
    EXPECT_NEAR(contact.normal.x, c.normal.x, 1e-3f) << c.what;
    EXPECT_NEAR(contact.normal.y, c.normal.y, 1e-3f) << c.what;
    EXPECT_NEAR(contact.depth, c.depth, 1e-3f) << c.what;
    // Asked the other way round, the same contact faces the other way.
    ShapeContact back;
    ASSERT_TRUE(ShapeContact::Test(c.b, c.a, back)) << c.what;
    EXPECT_NEAR(back.normal.x, -c.normal.x, 1e-3f) << c.what;
    EXPECT_NEAR(back.depth, c.depth, 1e-3f) << c.what;
  }
}

}  // namespace
}  // namespace engine
