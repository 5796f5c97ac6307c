#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/render/TextRenderer.h"
#include "tests/engine/render/RenderSystemFixture.h"

namespace engine {
namespace {

using TextRendererScene = testing::RenderScene;

TextRenderer* AddNumber(World& world, const std::string& text, Vec2 at) {
  Entity* e = world.CreateEntity("FloatingDamage");
  e->transform().SetPosition(Vec3(at));
  auto* number = e->AddComponent<TextRenderer>();
  number->text = text;
  number->size = 1;
  number->color = {1, 0.9f, 0.2f, 1};
  number->outlineWidth = 0.08f;
  return number;
}

// Pixels in a box of world units that differ from the background.
int InkIn(const testing::RenderScene& scene, Vec2 min, Vec2 max, SDL_Color background) {
  int ink = 0;
  for (float y = min.y; y < max.y; y += 0.05f)
    for (float x = min.x; x < max.x; x += 0.05f) ink += !testing::Near(scene.PixelAt({x, y}), background, 8);
  return ink;
}

TEST_F(TextRendererScene, ANumberIsDrawnCentredOnItsEntity) {
  AddNumber(world, "1234", {0, 2});
  Draw();
  // Four digits about 0.6 units each, centred: ink left and right of the centre, none far away.
  EXPECT_GT(InkIn(*this, {-1.3f, 1.6f}, {0, 2.4f}, kBackground), 40);
  EXPECT_GT(InkIn(*this, {0, 1.6f}, {1.3f, 2.4f}, kBackground), 40);
  EXPECT_EQ(InkIn(*this, {-3.4f, -6}, {3.4f, 0.5f}, kBackground), 0);
  EXPECT_EQ(InkIn(*this, {1.6f, 1.5f}, {3.4f, 2.5f}, kBackground), 0);
  // Both the yellow letters and their dark outline are there.
  bool yellow = false, dark = false;
  for (float x = -1.3f; x < 1.3f; x += 0.02f) {
    const SDL_Color c = PixelAt({x, 2});
    yellow = yellow || (c.r > 230 && c.g > 200 && c.b < 80);
    dark = dark || (c.r < 8 && c.g < 8 && c.b < 8);
  }
  EXPECT_TRUE(yellow);
  EXPECT_TRUE(dark);
}

TEST_F(TextRendererScene, ManyNumbersCostQuadsNotFontRenders) {
  for (int i = 0; i < 200; ++i) AddNumber(world, std::to_string(100 + i % 900), {(i % 7) - 3.0f, (i % 13) - 6.0f});
  Draw();
  const int rendered = system().glyphs().glyphsRendered();
  EXPECT_LE(rendered, 20);  // ten digits, plain and outlined
  EXPECT_EQ(system().stats().renderersDrawn, 200);
  // Every glyph sits on one page: the numbers go out in a single call.
  EXPECT_EQ(system().stats().geometryCalls, 1);
  for (int i = 0; i < 3; ++i) Draw();
  EXPECT_EQ(system().glyphs().glyphsRendered(), rendered);
}

TEST_F(TextRendererScene, AnOutlinedNumberIsOneQuadPerGlyph) {
  AddNumber(world, "1234", {0, 2});
  Draw();
  EXPECT_EQ(system().stats().quads, 4);
}

TEST_F(TextRendererScene, AScaledNumberIsRenderedAtItsDrawnSizeOnce) {
  TextRenderer* number = AddNumber(world, "88", {0, 0});
  Draw();
  const int atRest = system().glyphs().glyphsRendered();
  const int inkBefore = InkIn(*this, {-2, -1.5f}, {2, 1.5f}, kBackground);
  number->transform().SetLocalScale({1.5f, 1.5f, 1});
  Draw();
  const int rendered = system().glyphs().glyphsRendered();
  EXPECT_GT(rendered, atRest);  // its own glyphs, copied pixel for pixel rather than stretched
  EXPECT_GT(InkIn(*this, {-2, -1.5f}, {2, 1.5f}, kBackground), inkBefore * 3 / 2);
  Draw();
  EXPECT_EQ(system().glyphs().glyphsRendered(), rendered);
}

// A number punches 1 -> 1.15 -> 1 over its life, a little more across than
// up, and fades to 0.3 over its second half.
void Punch(TextRenderer& number, const std::function<void()>& draw) {
  for (int step = 0; step <= 40; ++step) {
    const float s = 1 + 0.15f * std::sin(3.14159f * step / 40);
    number.transform().SetLocalScale({s, 1 + (s - 1) * 0.7f, 1});
    number.SetAlpha(step <= 20 ? 1 : 1 - 0.7f * (step - 20) / 20);
    draw();
  }
}

TEST_F(TextRendererScene, APunchRendersAHandfulOfSizesAndASecondNumberNone) {
  // 20 px at rest; 1.15 reaches 23 px: four sizes of one glyph, letters and
  // outline each. Their faded copies take no font renders and share the page.
  TextRenderer* first = AddNumber(world, "88", {0, 2});
  Punch(*first, [&] { Draw(); });
  EXPECT_LE(system().glyphs().glyphsRendered(), 4 * 2);
  EXPECT_EQ(system().glyphs().pageCount(), 1);
  const int rendered = system().glyphs().glyphsRendered();
  TextRenderer* second = AddNumber(world, "888", {0, -2});
  Punch(*second, [&] { Draw(); });
  EXPECT_EQ(system().glyphs().glyphsRendered(), rendered);
}

TEST_F(TextRendererScene, AFadingNumberBlendsWithoutNewGlyphs) {
  TextRenderer* number = AddNumber(world, "8", {0, 0});
  number->size = 3;
  Draw();
  const int rendered = system().glyphs().glyphsRendered();
  const SDL_Color opaque = PixelAt({0, 0});
  ASSERT_TRUE(opaque.r > 230 && opaque.g > 200 && opaque.b < 80);
  number->SetAlpha(0.5f);
  Draw();
  // Halfway between the yellow and the background.
  const SDL_Color faded = PixelAt({0, 0});
  EXPECT_NEAR(faded.r, (opaque.r + kBackground.r) / 2, 4);
  EXPECT_NEAR(faded.b, (opaque.b + kBackground.b) / 2, 4);
  EXPECT_EQ(system().glyphs().glyphsRendered(), rendered);
}

// The box of screen pixels with ink, as {width, height}.
SDL_Point InkBox(const testing::RenderScene& scene, SDL_Color background) {
  int minX = 1 << 20, maxX = -1, minY = 1 << 20, maxY = -1;
  for (int y = 0; y < 280; ++y)
    for (int x = 0; x < 140; ++x)
      if (!testing::Near(scene.Pixel(x, y), background, 8)) {
        minX = std::min(minX, x), maxX = std::max(maxX, x);
        minY = std::min(minY, y), maxY = std::max(maxY, y);
      }
  return maxX < 0 ? SDL_Point{0, 0} : SDL_Point{maxX - minX + 1, maxY - minY + 1};
}

TEST_F(TextRendererScene, TurnedOrSquashedTextKeepsItsShape) {
  struct Case {
    const char* name;
    float rotation;
    Vec3 scale;
    float widthPerHeight;  // of the ink, against the upright number's
  };
  const Case cases[] = {
      {"upright, punched", 0, {1.1f, 1.05f, 1}, 1},
      {"turned a quarter", 90, {1, 1, 1}, -1},
      {"twice as wide", 0, {2, 1, 1}, 2},
      {"mirrored", 0, {-1, 1, 1}, 1},
  };
  TextRenderer* number = AddNumber(world, "1234", {0, 0});
  Draw();
  const SDL_Point upright = InkBox(*this, kBackground);
  const float uprightRatio = static_cast<float>(upright.x) / upright.y;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    number->transform().SetRotation(c.rotation);
    number->transform().SetLocalScale(c.scale);
    Draw();
    const SDL_Point box = InkBox(*this, kBackground);
    // A quarter turn swaps the box's sides.
    const float ratio = static_cast<float>(box.x) / box.y;
    const float expected = c.widthPerHeight < 0 ? 1 / uprightRatio : uprightRatio * c.widthPerHeight;
    EXPECT_NEAR(ratio, expected, expected * 0.12f);
  }
}

}  // namespace
}  // namespace engine
