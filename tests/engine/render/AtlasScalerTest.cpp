/*
 * Checks that watched art is rasterised again when the screen scale changes and left alone while
 * it holds.
 */
#include "engine/render/AtlasScaler.h"
#include "tests/engine/render/RenderSystemFixture.h"

namespace engine::testing {
namespace {

class AtlasScaling : public RenderScene {};

TEST_F(AtlasScaling, ANewScreenScaleRasterisesTheArtAgainAndOnlyThen) {
  // Two frames let the first scale settle before the generation is noted.
  world.System<AtlasScaler>().Watch(&atlas);
  Frames(2);
  EXPECT_FLOAT_EQ(atlas.PixelsPerUnit(), 20);
  const uint64_t before = system().atlasGeneration();

  // The same surface seen as twice the size: 40 px per unit.
  system().SetRenderer(nullptr);
  system().SetOutputSize({280, 560});
  Frames(1);
  EXPECT_FLOAT_EQ(atlas.PixelsPerUnit(), 40);
  EXPECT_GT(system().atlasGeneration(), before);

  // Taken after the change, so a needless rasterisation in the next three frames would show.
  const uint64_t settled = system().atlasGeneration();
  Frames(3);
  EXPECT_EQ(system().atlasGeneration(), settled);
}

}  // namespace
}  // namespace engine::testing
