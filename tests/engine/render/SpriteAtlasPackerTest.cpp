/*
 * Checks the layout rules of the atlas packer on sizes alone, without any images. A parameterised
 * test packs several sets of rectangles and compares each place with its page's extent and with
 * the other places on that page. Two further tests cover a rectangle too large for a page and the
 * point at which a second page is opened.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "engine/render/AtlasPacker.h"

namespace engine {
namespace {

struct PackCase {
  std::string name;
  int pageSize;
  int padding;
  std::vector<SDL_Point> sizes;
};

// GoogleTest finds this overload by argument lookup and prints the case name instead of the raw
// bytes of the struct.
void PrintTo(const PackCase& c, std::ostream* out) { *out << c.name; }

std::vector<SDL_Point> RandomSizes(int count, int low, int high, unsigned seed) {
  // A fixed seed gives the same sizes on each run of a build, so a failing layout can be
  // reproduced.
  std::mt19937 generator(seed);
  std::uniform_int_distribution<int> side(low, high);
  std::vector<SDL_Point> sizes;
  for (int i = 0; i < count; ++i) sizes.push_back({side(generator), side(generator)});
  return sizes;
}

// Clear space between two rectangles: how far apart they are along the axis that separates them.
int Gap(const SDL_Rect& a, const SDL_Rect& b) {
  // Only one of the two differences can be positive, depending on which rectangle comes first.
  // With a at x 2, 30 wide, and b at x 34, it is max(34 - 32, 2 - (34 + b.w)) = 2.
  int gapX = std::max(b.x - (a.x + a.w), a.x - (b.x + b.w));
  int gapY = std::max(b.y - (a.y + a.h), a.y - (b.y + b.h));
  // Being clear on one axis is enough, so the larger gap counts; the result is negative only when
  // the rectangles overlap on both axes.
  return std::max(gapX, gapY);
}

class AtlasPackerLayout : public ::testing::TestWithParam<PackCase> {};

TEST_P(AtlasPackerLayout, KeepsPaddingBetweenRectanglesAndFromPageEdges) {
  const PackCase& c = GetParam();
  AtlasLayout layout = AtlasPacker(c.pageSize, c.pageSize, c.padding).Pack(c.sizes);
  ASSERT_EQ(layout.places.size(), c.sizes.size());
  for (size_t i = 0; i < c.sizes.size(); ++i) {
    const AtlasPlace& place = layout.places[i];
    // A page of -1 marks a rectangle left out, so this must hold before the page is used as an
    // index below.
    ASSERT_GE(place.page, 0) << "rectangle " << i << " was not placed";
    ASSERT_LT(place.page, static_cast<int>(layout.pageExtents.size()));
    EXPECT_EQ(place.rect.w, c.sizes[i].x);
    EXPECT_EQ(place.rect.h, c.sizes[i].y);
    SDL_Point extent = layout.pageExtents[place.page];
    EXPECT_GE(place.rect.x, c.padding);
    EXPECT_GE(place.rect.y, c.padding);
    // The padding on the far side must fit inside the extent too: in "exactly_one_page" 2 + 60 + 2
    // reaches 64, the full page.
    EXPECT_LE(place.rect.x + place.rect.w + c.padding, extent.x);
    EXPECT_LE(place.rect.y + place.rect.h + c.padding, extent.y);
    EXPECT_LE(extent.x, c.pageSize);
    EXPECT_LE(extent.y, c.pageSize);
    for (size_t j = i + 1; j < c.sizes.size(); ++j) {
      if (layout.places[j].page != place.page) continue;
      EXPECT_GE(Gap(place.rect, layout.places[j].rect), c.padding) << "rectangles " << i << " and " << j;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Sets, AtlasPackerLayout,
    ::testing::Values(PackCase{"one", 256, 2, {{40, 30}}},
                    PackCase{"equal_squares_fill_several_pages", 128, 2, std::vector<SDL_Point>(40, {30, 30})},
                    PackCase{"exactly_one_page", 64, 2, {{60, 60}}},
                    PackCase{"thin_and_flat", 256, 2, {{250, 3}, {3, 250}, {250, 3}, {3, 250}, {1, 1}}},
                    PackCase{"mixed_sprites", 512, 2, RandomSizes(120, 4, 90, 7)},
                    PackCase{"no_padding", 256, 0, RandomSizes(60, 1, 40, 11)},
                    PackCase{"wide_padding", 512, 6, RandomSizes(80, 2, 70, 3)}),
    [](const ::testing::TestParamInfo<PackCase>& info) { return info.param.name; });

TEST(AtlasPacker, RectangleLargerThanAPageIsLeftOutAndTheRestStillPacked) {
  // The middle rectangle needs 2 + 61 + 2 = 65 pixels across, one more than the page has, although
  // 61 alone would fit.
  AtlasLayout layout = AtlasPacker(64, 64, 2).Pack({{20, 20}, {61, 10}, {10, 10}});
  EXPECT_EQ(layout.places[1].page, -1);
  EXPECT_EQ(layout.places[0].page, 0);
  EXPECT_EQ(layout.places[2].page, 0);
  EXPECT_EQ(layout.pageExtents.size(), 1u);
}

TEST(AtlasPacker, FillsAPageBeforeOpeningTheNext) {
  // Sixteen 14 px cells with 2 px padding fill a 66 px page exactly: 2 + 4 * (14 + 2).
  AtlasLayout layout = AtlasPacker(66, 66, 2).Pack(std::vector<SDL_Point>(17, {14, 14}));
  // With 17 cells and room for 16, exactly one must spill over to the second page.
  int onFirst = 0;
  for (const AtlasPlace& place : layout.places) onFirst += place.page == 0;
  EXPECT_EQ(onFirst, 16);
  EXPECT_EQ(layout.pageExtents.size(), 2u);
}

}  // namespace
}  // namespace engine
