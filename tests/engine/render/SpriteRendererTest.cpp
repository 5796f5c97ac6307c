/*
 * Draws small scenes through the render system and reads single pixels back at world positions to
 * see what the sprite renderer put there. The shared fixture supplies the atlas, the drawing and
 * the pixel reads. Each test changes a renderer or its entity, draws again and probes points just
 * inside and just outside the expected quad, so both its colour and its outline are checked.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/engine/render/RenderSystemFixture.h"

namespace engine {
namespace {

using SpriteRendererScene = testing::RenderScene;

TEST_F(SpriteRendererScene, HitFlashMixesTheSpriteTowardsWhite) {
  struct Case {
    const char* what;
    const char* property;
    bool asColor;
    float value;
    SDL_Color expected;
  } cases[] = {
      {"no flash", "_Color6", false, 0, kRed},
      {"full flash", "_Color6", false, 1, {255, 255, 255, 255}},
      {"half flash", "_Color6", false, 0.5f, {228, 143, 143, 255}},
      {"flash colour", "_Color6", true, 1, {255, 255, 255, 255}},
      {"normal colour", "_Color6", true, 0, kRed},
      {"boss flash colour", "_Black", true, 1, {255, 255, 255, 255}},
  };
  SpriteRenderer* monster = AddSprite("red", {0, 0});
  AddSprite("red", {2, 0});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The same renderer serves all cases, so a value left from the case before would mix with the
    // new one.
    monster->properties.Clear();
    // The colour's alpha is 1 even when its value is 0, and that case still expects plain red, so
    // alpha alone must not cause a flash.
    if (c.asColor)
      monster->GetPropertyBlock().SetColor(c.property, {c.value, c.value, c.value, 1});
    else
      monster->GetPropertyBlock().SetFloat(c.property, c.value);
    Draw();
    EXPECT_TRUE(testing::Near(PixelAt({0, 0}), c.expected, 4));
    // The sprite reaches 0.5 units from its centre: 0.45 is still inside and 0.6 is already
    // background.
    EXPECT_TRUE(testing::Near(PixelAt({0.45f, -0.45f}), c.expected, 4));  // the whole sprite, edge to edge
    EXPECT_TRUE(testing::Near(PixelAt({0.6f, 0}), kBackground));         // and nothing around it
    EXPECT_TRUE(testing::Near(PixelAt({2, 0}), kRed));                   // its own property block only
  }
}

TEST_F(SpriteRendererScene, TintAlphaFlipAndPivotShapeTheQuad) {
  SpriteRenderer* r = AddSprite("red", {0, 0});
  r->color = {0.5f, 1, 1, 1};
  Draw();
  // The tint multiplies each channel, so only red is halved while green and blue keep their
  // values.
  EXPECT_TRUE(testing::Near(PixelAt({0, 0}), {100, 30, 30, 255}));

  r->color = Color::White();
  r->SetAlpha(0.5f);
  Draw();
  // At half alpha each channel lies midway between the sprite and the background behind it.
  EXPECT_TRUE(testing::Near(PixelAt({0, 0}), {105, 25, 30, 255}, 4));

  // Feet at the bottom: the sprite stands above its position; flipped it mirrors about the pivot.
  r->SetAlpha(1);
  // With a size of 1 x 1 and the pivot at a quarter of the width, the quad spans x from -0.25 to
  // 0.75 and y from 0 to 1. Flipped, x runs from -0.75 to 0.25, which swaps the results at -0.5
  // and 0.5.
  r->SetSprite(Sprite{atlas.Find("red").page, atlas.Find("red").source, {0.25f, 1}, {1, 1}});
  Draw();
  EXPECT_TRUE(testing::Near(PixelAt({0.5f, 0.5f}), kRed));
  EXPECT_TRUE(testing::Near(PixelAt({-0.5f, 0.5f}), kBackground));
  EXPECT_TRUE(testing::Near(PixelAt({0.5f, -0.2f}), kBackground));
  r->flipX = true;
  Draw();
  EXPECT_TRUE(testing::Near(PixelAt({-0.5f, 0.5f}), kRed));
  EXPECT_TRUE(testing::Near(PixelAt({0.5f, 0.5f}), kBackground));
}

TEST_F(SpriteRendererScene, RotationAndScaleFollowTheEntity) {
  SpriteRenderer* r = AddSprite("red", {0, 0});
  r->size = {2, 0.4f};  // a bar two units long
  Draw();
  EXPECT_TRUE(testing::Near(PixelAt({0.9f, 0}), kRed));
  EXPECT_TRUE(testing::Near(PixelAt({0, 0.9f}), kBackground));
  r->transform().SetRotation(90);
  // The scale acts along the sprite's own axes before the turn: 2 x 1.5 = 3 units long, now
  // upright, so it reaches 1.5 up and 1.4 is covered. Sideways it is only 0.2 from the centre.
  r->transform().SetLocalScale({1.5f, 1, 1});
  Draw();
  EXPECT_TRUE(testing::Near(PixelAt({0, 1.4f}), kRed));
  EXPECT_TRUE(testing::Near(PixelAt({0.9f, 0}), kBackground));
}

TEST_F(SpriteRendererScene, AnUnknownSpriteDrawsThePlaceholderAndIsLoggedOnce) {
  LogCapture log;
  AddSprite("dragon", {0, 0});
  AddSprite("dragon", {1, 1});
  Draw();
  Draw();
  EXPECT_EQ(log.Count("unknown sprite 'dragon'"), 1);
  // Two after the second Draw, not four: the figure covers one draw, and placeholders count as
  // drawn.
  EXPECT_EQ(system().stats().renderersDrawn, 2);
  const SDL_Color magenta = PixelAt({0, 0});
  EXPECT_GT(magenta.r, 200);
  EXPECT_LT(magenta.g, 60);
  EXPECT_GT(magenta.b, 200);
}

TEST_F(SpriteRendererScene, SpritesAreLookedUpAgainWhenTheAtlasIsRebuilt) {
  AddSprite("red", {0, 0});
  Draw();
  // A source rectangle kept from the first Draw would now point at the wrong pixels, which the
  // probe near the corner helps to reveal.
  atlas.Rebuild(15);  // the window shrank: fewer pixels per unit, new places on the pages
  Draw();
  EXPECT_TRUE(testing::Near(PixelAt({0, 0}), kRed));
  EXPECT_TRUE(testing::Near(PixelAt({0.45f, 0.45f}), kRed));
}

}  // namespace
}  // namespace engine
