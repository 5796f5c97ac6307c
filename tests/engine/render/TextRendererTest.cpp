#include <gtest/gtest.h>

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

TEST_F(TextRendererScene, TextScalesWithItsEntityWithoutNewGlyphs) {
  TextRenderer* number = AddNumber(world, "88", {0, 0});
  Draw();
  const int rendered = system().glyphs().glyphsRendered();
  const int inkBefore = InkIn(*this, {-2, -1.5f}, {2, 1.5f}, kBackground);
  number->transform().SetLocalScale({1.5f, 1.5f, 1});
  Draw();
  EXPECT_GT(InkIn(*this, {-2, -1.5f}, {2, 1.5f}, kBackground), inkBefore * 3 / 2);
  EXPECT_EQ(system().glyphs().glyphsRendered(), rendered);
}

}  // namespace
}  // namespace engine
