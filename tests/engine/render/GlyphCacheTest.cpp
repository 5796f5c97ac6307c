/*
 * Checks how the glyph cache draws, keys and refuses glyphs. Each test asks a cache for a
 * character in a style, then compares the returned metrics, reads pixels back from the page that
 * holds the glyph, or watches the count of font renders. Together they fix that outline and
 * letters share one image, that fading reuses rendered pixels, and that a missing font or a zero
 * size gives null.
 */
#include <gtest/gtest.h>

#include "engine/render/GlyphCache.h"

namespace engine {
namespace {

// As bytes this is 255, 204, 26 (0.1 * 255 = 25.5, rounded up) and the brown is 89, 20, 0. The
// outline test looks for exactly these values.
constexpr Color kYellow{1, 0.8f, 0.1f, 1};
constexpr Color kBrown{0.35f, 0.08f, 0, 1};

// Reads one pixel, with x and y counted from the glyph's own corner on its page. The pitch is in
// bytes, so dividing by 4 steps in whole pixels and holds only for a 32-bit page.
SDL_Color PagePixel(GlyphCache& cache, const GlyphCache::Glyph& g, int x, int y) {
  SDL_Surface* page = cache.PageSurface(g.page);
  const Uint32 value = static_cast<const Uint32*>(page->pixels)[(g.source.y + y) * (page->pitch / 4) + g.source.x + x];
  SDL_Color c;
  SDL_GetRGBA(value, page->format, &c.r, &c.g, &c.b, &c.a);
  return c;
}

TEST(GlyphCache, AnOutlinedGlyphIsItsLettersOverItsOutlineInOneImage) {
  GlyphCache cache;
  const GlyphCache::Glyph* plain = cache.Find(U'8', GlyphStyle::Of(40, 0, kYellow));
  const GlyphCache::Glyph* outlined = cache.Find(U'8', GlyphStyle::Of(40, 3, kYellow, kBrown));
  ASSERT_TRUE(plain && outlined);
  // The pen moves by the letters' advance; the outline widens the cell on every side.
  EXPECT_EQ(outlined->advance, plain->advance);
  EXPECT_EQ(outlined->offsetX, -3);
  EXPECT_EQ(outlined->offsetY, -3);
  // Three pixels of outline on the left and three on the right make 6.
  EXPECT_EQ(outlined->source.w, plain->source.w + 6);
  // Across the middle of the 8: brown at the outline's edge, then yellow letters.
  bool brown = false, yellow = false;
  const int y = outlined->source.h / 2;
  for (int x = 0; x < outlined->source.w; ++x) {
    const SDL_Color c = PagePixel(cache, *outlined, x, y);
    // Half-covered edge pixels are skipped, since only nearly opaque ones are sure to show a plain
    // colour.
    if (c.a < 250) continue;
    // Brown counts only while no yellow has been met, so this line must stay before the yellow
    // one: it proves the outline comes first from the left.
    brown = brown || (!yellow && c.r == 89 && c.g == 20 && c.b == 0);
    yellow = yellow || (c.r == 255 && c.g == 204 && c.b == 26);
  }
  EXPECT_TRUE(brown);
  EXPECT_TRUE(yellow);
}

TEST(GlyphCache, GlyphsAreKeptPerStyle) {
  struct Case {
    const char* name;
    GlyphStyle other;
    bool sameGlyph;
    bool fontRenders;
  };
  // Expected results for a second request after this one: whether it gets the very same glyph, and
  // whether the font had to render again. Alpha goes in steps, so 0.99 shares the opaque glyph,
  // while 0.3 gets its own glyph without a new font render.
  const GlyphStyle base = GlyphStyle::Of(24, 2, kYellow, kBrown);
  const Case cases[] = {
      {"faded within a step", GlyphStyle::Of(24, 2, {1, 0.8f, 0.1f, 0.99f}, kBrown), true, false},
      {"faded", GlyphStyle::Of(24, 2, {1, 0.8f, 0.1f, 0.3f}, kBrown), false, false},
      {"another size", GlyphStyle::Of(25, 2, kYellow, kBrown), false, true},
      {"another outline width", GlyphStyle::Of(24, 1, kYellow, kBrown), false, true},
      {"another letter colour", GlyphStyle::Of(24, 2, Color::White(), kBrown), false, true},
      {"another outline colour", GlyphStyle::Of(24, 2, kYellow, Color::Black()), false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh cache for each case, so no glyph left by an earlier case can hide a render.
    GlyphCache cache;
    const GlyphCache::Glyph* first = cache.Find(U'7', base);
    const int rendered = cache.glyphsRendered();
    const GlyphCache::Glyph* second = cache.Find(U'7', c.other);
    EXPECT_EQ(first == second, c.sameGlyph);
    EXPECT_EQ(cache.glyphsRendered() != rendered, c.fontRenders);
  }
  // Without an outline its colour means nothing.
  EXPECT_EQ(GlyphStyle::Of(24, 0, kYellow, kBrown), GlyphStyle::Of(24, 0, kYellow, Color::Black()));
}

// Fading must change nothing but alpha: same cell, same advance, same colours. A wholly clear
// letter colour still finds a glyph, not null, but one of zero width.
TEST(GlyphCache, AFadedGlyphIsTheOpaqueOneWithItsAlphaScaled) {
  GlyphCache cache;
  const GlyphCache::Glyph opaque = *cache.Find(U'4', GlyphStyle::Of(30, 2, kYellow, kBrown));
  const GlyphCache::Glyph faded = *cache.Find(U'4', GlyphStyle::Of(30, 2, {1, 0.8f, 0.1f, 0.5f}, kBrown));
  // The loop below walks both glyphs by the opaque one's size, so a mismatch has to stop the test
  // here.
  ASSERT_EQ(faded.source.w, opaque.source.w);
  ASSERT_EQ(faded.source.h, opaque.source.h);
  EXPECT_EQ(faded.advance, opaque.advance);
  EXPECT_EQ(faded.offsetX, opaque.offsetX);
  for (int y = 0; y < opaque.source.h; ++y)
    for (int x = 0; x < opaque.source.w; ++x) {
      const SDL_Color o = PagePixel(cache, opaque, x, y), f = PagePixel(cache, faded, x, y);
      // Half of 255 is 127 in whole numbers, so the tolerance of 1 takes up the rounding.
      ASSERT_NEAR(f.a, o.a / 2, 1) << x << "," << y;
      if (o.a > 0) {
        ASSERT_TRUE(f.r == o.r && f.g == o.g && f.b == o.b) << x << "," << y;
      }
    }
  // Gone altogether: nothing to draw.
  EXPECT_EQ(cache.Find(U'4', GlyphStyle::Of(30, 2, Color::Clear(), kBrown))->source.w, 0);
}

// A font that can't be loaded shows up as null glyphs and a line height of 0, and a size of 0
// gives null even with the default font.
TEST(GlyphCache, NothingIsFoundWithoutAFontOrASize) {
  GlyphCache missing("/no/such/font.ttf");
  EXPECT_EQ(missing.Find(U'1', GlyphStyle::Of(20, 0, kYellow)), nullptr);
  EXPECT_EQ(missing.LineHeight(20), 0);
  GlyphCache cache;
  EXPECT_EQ(cache.Find(U'1', GlyphStyle::Of(0, 0, kYellow)), nullptr);
}

}  // namespace
}  // namespace engine
