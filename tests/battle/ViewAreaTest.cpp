/*
 * Checks the view test around an off-centre hero, so that mixing up hero and target positions
 * would show.
 */
#include "battle/ViewArea.h"

#include <gtest/gtest.h>

namespace swarmbreak {
namespace {

using engine::Vec3;

TEST(ViewArea, RectangleAroundTheHeroWidenedOnAllSides) {
  const Vec3 hero{-2, 5, 0};
  struct Case {
    Vec3 offset;
    float extra;
    bool inside;
  };
  // Half sizes are 3.5 by 7, edges included; an extra of 0.5 makes them 4 by 7.5. Depth is
  // ignored.
  const Case cases[] = {
      {{3.5f, 7, 0}, 0, true},     {{-3.5f, -7, 0}, 0, true},  {{3.51f, 0, 0}, 0, false},
      {{0, -7.01f, 0}, 0, false},  {{3.9f, 0, 0}, 0.5f, true},  {{-4.01f, 0, 0}, 0.5f, false},
      {{0, 7.5f, 0}, 0.5f, true},  {{0, 7.6f, 0}, 0.5f, false}, {{0, 0, 40}, 0, true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ViewArea::IsInsideCam(hero, hero + c.offset, c.extra), c.inside)
        << c.offset.x << "," << c.offset.y << " +" << c.extra;
}

}  // namespace
}  // namespace swarmbreak
