#include "engine/render/SpriteQuad.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// The quick bound taken before a quad is built must never turn away a
// sprite whose quad would reach into the view, however it is turned, scaled,
// mirrored or pivoted; and it must still turn away what is plainly off.
TEST(SpriteQuadBound, NeverTurnsAwayAQuadThatReachesTheView) {
  Camera::Projection view;
  view.viewSize = {7, 14};
  view.pixelsPerUnit = 20;
  view.view = {10, 0, 140, 280};
  const SDL_Point page{64, 64};
  const Vec2 pivots[] = {{0.5f, 0.5f}, {0.25f, 1}, {0, 0}, {1.2f, -0.3f}};
  const float rotations[] = {0, 30, 90, 135, -170};
  const Vec2 scales[] = {{1, 1}, {-1, 1}, {2, 0.5f}, {0.3f, -3}};
  int shown = 0, turnedAway = 0;
  for (const Vec2 pivot : pivots) {
    const Sprite sprite{0, {8, 8, 16, 32}, pivot, {0.8f, 1.6f}};
    const SpriteQuadBuilder quad(sprite, page);
    ASSERT_TRUE(quad.drawable());
    for (const float rotation : rotations)
      for (const Vec2 scale : scales)
        for (float x = -7; x <= 7; x += 0.25f)
          for (float y = -10; y <= 10; y += 0.5f) {
            SDL_Vertex corners[4];
            const bool built = quad.Build(sprite.size, Placement::Of({x, y}, rotation, scale), Color::White(), view,
                                          corners);
            const bool may = quad.MayShow({x, y}, sprite.size, scale, view);
            if (built && !may) {
              ADD_FAILURE() << "turned away at (" << x << ", " << y << ") turned " << rotation << " scaled "
                            << scale.x << " x " << scale.y << " pivot " << pivot.x << ", " << pivot.y;
              return;
            }
            shown += built;
            turnedAway += !may;
          }
  }
  EXPECT_GT(shown, 0);
  EXPECT_GT(turnedAway, shown / 4);
}

TEST(SpriteQuadBound, ASpriteWithoutPixelsOrPageIsNotDrawable) {
  Camera::Projection view;
  view.view = {0, 0, 100, 100};
  SDL_Vertex corners[4];
  struct Case {
    const char* what;
    SDL_Rect source;
    SDL_Point page;
  } cases[] = {{"no pixels", {0, 0, 0, 8}, {64, 64}}, {"no page", {0, 0, 8, 8}, {0, 64}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const SpriteQuadBuilder quad(Sprite{0, c.source, {0.5f, 0.5f}, {1, 1}}, c.page);
    EXPECT_FALSE(quad.drawable());
    EXPECT_FALSE(quad.Build({1, 1}, Placement{}, Color::White(), view, corners));
  }
}

}  // namespace
}  // namespace engine
