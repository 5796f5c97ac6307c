#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "engine/physics/UniformGrid.h"

namespace engine {
namespace {

BroadphaseItem CircleAt(uint32_t id, Vec2 at, float radius = 0.25f) {
  BroadphaseItem item;
  item.box = {{at.x - radius, at.y - radius}, {at.x + radius, at.y + radius}};
  item.center = at;
  item.reach = radius;
  item.id = id;
  item.layerBit = 1;
  item.meets = 1;
  item.owner = id + 1;
  return item;
}

// A monster authored with a speed of 1e30 is flung that far in one step: the
// grid must still place it (in the outermost cells) and leave the crowd at
// home as it was.
TEST(FarFlungBody, ABodyBeyondTheCellNumbersIsPlacedAndTheRestStillMeet) {
  const float far = 1e30f;
  for (Vec2 at : {Vec2{far, far}, Vec2{-far, 3}, Vec2{2, -far}, Vec2{std::numeric_limits<float>::quiet_NaN(), 0}}) {
    SCOPED_TRACE(at.x);
    std::vector<BroadphaseItem> items = {CircleAt(0, {0, 0}), CircleAt(1, {0.3f, 0}), CircleAt(2, at)};
    UniformGrid grid;
    grid.Build(items);
    std::vector<uint64_t> pairs;
    const int shift = grid.FindPairs(pairs);
    ASSERT_EQ(pairs.size(), 1u);
    EXPECT_EQ(pairs[0], (uint64_t{0} << shift) | 1);
  }
}

}  // namespace
}  // namespace engine
