#include "engine/render/SpriteQuad.h"

#include <gtest/gtest.h>

#include <cstring>

namespace engine {
namespace {

// A portrait screen 7 by 14 units, drawn 20 pixels a unit from x = 10.
Camera::Projection PortraitView() {
  Camera::Projection view;
  view.viewSize = {7, 14};
  view.pixelsPerUnit = 20;
  view.view = {10, 0, 140, 280};
  return view;
}

// The quick bound taken before a quad is built must never turn away a
// sprite whose quad would reach into the view, however it is turned, scaled,
// mirrored or pivoted; and it must still turn away what is plainly off.
TEST(SpriteQuadBound, NeverTurnsAwayAQuadThatReachesTheView) {
  const Camera::Projection view = PortraitView();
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

// A particle's quad is built without turning it; it must show where the
// turned build's does and come out as that one at no turn, cut at the view's
// edges the same way.
TEST(SpriteQuadUpright, BuildsWhatTheTurnedBuildMakesAtNoTurn) {
  const Camera::Projection view = PortraitView();
  const SDL_Point page{64, 64};
  const Vec2 pivots[] = {{0.5f, 0.5f}, {0.25f, 1}, {1.2f, -0.3f}};
  // At the art's own size (16 pixels: copied whole), scaled, shrunk to
  // nothing, and with its size run negative (a size over life below zero).
  const float sides[] = {0.8f, 0.37f, 0, -0.5f};
  const SDL_Color tint{255, 128, 0, 200};
  int cut = 0, shown = 0;
  for (const Vec2 pivot : pivots) {
    const SpriteQuadBuilder quad(Sprite{0, {8, 8, 16, 16}, pivot, {0.8f, 0.8f}}, page);
    for (const float side : sides)
      for (float x = -4.1f; x <= 4.1f; x += 0.3f)
        for (float y = -7.6f; y <= 7.6f; y += 0.7f) {
          SDL_Vertex turned[4], upright[4];
          const bool turnedShows =
              quad.Build({side, side}, Placement::Of({x, y}, 0, {1, 1}), {1, 0.5f, 0, 200 / 255.0f}, view, turned);
          ASSERT_EQ(quad.BuildUpright(side, {x, y}, tint, view, upright), turnedShows) << x << ", " << y;
          // What does not show is left unwritten.
          if (!turnedShows) continue;
          for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(::testing::Message() << "corner " << i << " at " << x << ", " << y << " side " << side);
            EXPECT_EQ(upright[i].position.x, turned[i].position.x);
            EXPECT_EQ(upright[i].position.y, turned[i].position.y);
            EXPECT_EQ(upright[i].tex_coord.x, turned[i].tex_coord.x);
            EXPECT_EQ(upright[i].tex_coord.y, turned[i].tex_coord.y);
            EXPECT_EQ(std::memcmp(&upright[i].color, &turned[i].color, sizeof(SDL_Color)), 0);
          }
          if (::testing::Test::HasFailure()) return;
          ++shown;
          cut += upright[0].tex_coord.x != 8 / 64.0f && upright[0].tex_coord.x != 24 / 64.0f;
        }
  }
  EXPECT_GT(shown, 0);
  EXPECT_GT(cut, 0);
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
