/*
 * Runs the sprite atlas from manifest to finished pages against a small art folder written to the
 * temp directory for each test. The tests load a manifest, build at a chosen number of pixels per
 * unit, then look sprites up by name and read the page pixels back. Without a renderer the pages
 * stay readable as surfaces; with one they become textures. Broken entries, unknown names and
 * unreadable manifests are expected to end in a logged report and a placeholder sprite.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/SpriteAtlas.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

SDL_Color PixelColor(const SDL_Surface* surface, int x, int y) {
  // The pitch is in bytes, so dividing by 4 turns it into pixels; this holds only for surfaces
  // with 32-bit pixels.
  Uint32 pixel = static_cast<const Uint32*>(surface->pixels)[y * (surface->pitch / 4) + x];
  SDL_Color color;
  SDL_GetRGBA(pixel, surface->format, &color.r, &color.g, &color.b, &color.a);
  return color;
}

bool SameColor(SDL_Color a, SDL_Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

// Reads from PageSurface, so it works only on an atlas built without a renderer.
SDL_Color CentreOf(const SpriteAtlas& atlas, const Sprite& sprite) {
  return PixelColor(atlas.PageSurface(sprite.page), sprite.source.x + sprite.source.w / 2,
                    sprite.source.y + sprite.source.h / 2);
}

// A small art folder: a 1 x 0.5 unit green block with feet at its bottom and a
// 0.25 unit blue dot authored at 64 pixels per unit.
class SpriteAtlasFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps parallel test processes apart; without it one TearDown could delete a
    // folder another process is still using.
    folder_ = fs::temp_directory_path() / ("swarmbreak_atlas_test-" + std::to_string(::getpid()));
    // The subfolder has to exist before the first Write, because an ofstream creates files but not
    // directories.
    fs::create_directories(folder_ / "parts");
    Write("parts/block.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="128" height="64" viewBox="0 0 128 64">
<rect width="128" height="64" fill="#20c040"/></svg>)");
    Write("dot.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16" viewBox="0 0 16 16">
<circle cx="8" cy="8" r="8" fill="#2040ff"/></svg>)");
    // Has a viewBox but no width or height, which the bad-entry test relies on. It is not part of
    // the good manifest.
    Write("unsized.svg", R"(<svg viewBox="0 0 8 8"><rect width="8" height="8"/></svg>)");
  }
  void TearDown() override { fs::remove_all(folder_); }

  void Write(const std::string& name, const std::string& text) { std::ofstream(folder_ / name) << text; }

  // Takes only the entries inside "sprites" and overwrites sprites.json each time, so a path
  // returned earlier then refers to the new contents.
  std::string Manifest(const std::string& sprites) {
    Write("sprites.json", R"({ "pixelsPerUnit": 128, "sprites": {)" + sprites + "} }");
    return (folder_ / "sprites.json").string();
  }

  std::string GoodManifest() {
    // The dot overrides the manifest's 128 pixels per unit with 64, so both the shared default and
    // the value for a single sprite are exercised.
    return Manifest(R"("block": { "file": "parts/block.svg", "pivot": [0.5, 1.0] },
                       "dot": { "file": "dot.svg", "pixelsPerUnit": 64, "pivot": [0.5, 0.5] })");
  }

  fs::path folder_;
};

TEST_F(SpriteAtlasFixture, SpritesKeepWorldSizeAndPivotAndDrawTheirColour) {
  SpriteAtlas atlas;
  ASSERT_TRUE(atlas.LoadManifest(GoodManifest()));
  atlas.Build(100, nullptr);

  Sprite block = atlas.Find("block");
  EXPECT_FALSE(block.placeholder);
  // World size is authored pixels over authored density: 128 / 128 = 1 and 64 / 128 = 0.5. At 100
  // pixels per unit that gives a source of 100 x 50.
  EXPECT_EQ(block.size, Vec2(1.0f, 0.5f));
  EXPECT_EQ(block.pivot, Vec2(0.5f, 1.0f));
  EXPECT_EQ(block.source.w, 100);
  EXPECT_EQ(block.source.h, 50);
  EXPECT_TRUE(SameColor(CentreOf(atlas, block), {0x20, 0xc0, 0x40, 255}));

  Sprite dot = atlas.Find("dot");
  // The entry's own density applies here: 16 / 64 = 0.25 units, hence 25 pixels at a build scale
  // of 100. With the default of 128 it would be half that size.
  EXPECT_EQ(dot.size, Vec2(0.25f, 0.25f));
  EXPECT_EQ(dot.source.w, 25);
  EXPECT_TRUE(SameColor(CentreOf(atlas, dot), {0x20, 0x40, 0xff, 255}));
}

TEST_F(SpriteAtlasFixture, EdgesAreExtrudedIntoThePadding) {
  SpriteAtlas atlas;
  ASSERT_TRUE(atlas.LoadManifest(GoodManifest()));
  atlas.Build(100, nullptr);
  Sprite block = atlas.Find("block");
  const SDL_Surface* page = atlas.PageSurface(block.page);
  const SDL_Rect& r = block.source;
  const SDL_Color green{0x20, 0xc0, 0x40, 255};
  // One pixel left of the source rectangle, already in the padding. Repeating the edge colour
  // there keeps filtered sampling at the border from blending in empty or foreign pixels.
  EXPECT_TRUE(SameColor(PixelColor(page, r.x - 1, r.y + r.h / 2), green));
  EXPECT_TRUE(SameColor(PixelColor(page, r.x + r.w, r.y + r.h / 2), green));
  EXPECT_TRUE(SameColor(PixelColor(page, r.x + r.w / 2, r.y - 1), green));
  // One past the rectangle on both axes, so the corner has to be filled as well as the sides.
  EXPECT_TRUE(SameColor(PixelColor(page, r.x + r.w, r.y + r.h), green));
}

TEST_F(SpriteAtlasFixture, RebuildAtANewScaleResizesPixelsNotWorldSize) {
  SpriteAtlas atlas;
  ASSERT_TRUE(atlas.LoadManifest(GoodManifest()));
  atlas.Build(64, nullptr);
  Sprite before = atlas.Find("block");
  atlas.Rebuild(160);
  Sprite after = atlas.Find("block");
  // The block is one unit wide, so its width in pixels equals the build scale: 64 before, 160
  // after, while the size in units stays equal.
  EXPECT_EQ(before.source.w, 64);
  EXPECT_EQ(after.source.w, 160);
  EXPECT_EQ(after.source.h, 80);
  EXPECT_EQ(after.size, before.size);
  EXPECT_EQ(atlas.PixelsPerUnit(), 160);
  EXPECT_TRUE(SameColor(CentreOf(atlas, after), {0x20, 0xc0, 0x40, 255}));
}

TEST_F(SpriteAtlasFixture, UnknownNameGivesMagentaPlaceholderAndLogsOnce) {
  SpriteAtlas atlas;
  ASSERT_TRUE(atlas.LoadManifest(GoodManifest()));
  atlas.Build(64, nullptr);
  LogCapture log;
  Sprite first = atlas.Find("dragon");
  Sprite again = atlas.Find("dragon");
  EXPECT_TRUE(first.placeholder);
  EXPECT_EQ(first.source.x, again.source.x);
  EXPECT_GT(first.source.w, 0);
  // Handing out a placeholder must not register the name as a known sprite.
  EXPECT_FALSE(atlas.Contains("dragon"));
  EXPECT_EQ(log.Count("unknown sprite 'dragon'"), 1);
  EXPECT_TRUE(SameColor(CentreOf(atlas, first), {255, 0, 255, 255}));
}

struct BadEntryCase {
  std::string entry;
  std::string field;
  std::string reason;
};

TEST_F(SpriteAtlasFixture, BadEntriesAreReportedWithFileFieldAndReasonAndSkipped) {
  const BadEntryCase cases[] = {
      {R"({ "pivot": [0.5, 0.5] })", "file", "must be a text path"},
      {R"({ "file": "nothing.svg", "pivot": [0.5, 0.5] })", "file", "file not found"},
      {R"({ "file": "../outside.svg", "pivot": [0.5, 0.5] })", "file", "inside the art folder"},
      {R"({ "file": "/etc/passwd", "pivot": [0.5, 0.5] })", "file", "inside the art folder"},
      {R"({ "file": "unsized.svg", "pivot": [0.5, 0.5] })", "file", "needs width and height"},
      {R"({ "file": "dot.svg", "pivot": [0.5] })", "pivot", "two numbers"},
      {R"({ "file": "dot.svg", "pivot": "centre" })", "pivot", "two numbers"},
      {R"({ "file": "dot.svg", "pixelsPerUnit": -4, "pivot": [0.5, 0.5] })", "pixelsPerUnit", "above 0"},
      {R"("dot.svg")", "(entry)", "must be an object"},
  };
  for (const BadEntryCase& c : cases) {
    // The good block stands beside each broken entry to show that one bad sprite does not take the
    // others with it.
    std::string path = Manifest(R"("block": { "file": "parts/block.svg", "pivot": [0.5, 1] }, "broken": )" + c.entry);
    LogCapture log;
    SpriteAtlas atlas;
    // Loading still succeeds, since a bad entry spoils only itself; compare the unreadable
    // manifest below, where it returns false.
    ASSERT_TRUE(atlas.LoadManifest(path)) << c.entry;
    atlas.Build(64, nullptr);
    // Counted after both LoadManifest and Build, so it does not matter which step reports the
    // fault, but reporting it in both would fail.
    ASSERT_EQ(log.Count("sprite 'broken' field '" + c.field + "'"), 1) << c.entry;
    EXPECT_TRUE(log.Contains(path)) << c.entry;
    EXPECT_TRUE(log.Contains(c.reason)) << c.entry;
    EXPECT_TRUE(atlas.Contains("block")) << c.entry;
    EXPECT_TRUE(atlas.Find("broken").placeholder) << c.entry;
  }
}

TEST_F(SpriteAtlasFixture, UnreadableManifestLeavesOnlyThePlaceholder) {
  Write("sprites.json", "{ not json");
  LogCapture log;
  SpriteAtlas atlas;
  EXPECT_FALSE(atlas.LoadManifest((folder_ / "sprites.json").string()));
  EXPECT_FALSE(atlas.LoadManifest((folder_ / "missing.json").string()));
  EXPECT_TRUE(log.Contains("not a JSON object"));
  EXPECT_TRUE(log.Contains("cannot read the sprite manifest"));
  atlas.Build(64, nullptr);
  // Even with no sprites loaded, Build makes one page, because the placeholder needs pixels to be
  // drawn from.
  EXPECT_EQ(atlas.PageCount(), 1);
  EXPECT_TRUE(atlas.Find("block").placeholder);
}

TEST_F(SpriteAtlasFixture, WithARendererPagesBecomeTexturesAndRebuildReplacesThem) {
  SDL_Surface* screen = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
  // The software renderer draws into the surface, so no window is needed, but the surface has to
  // outlive it; that sets the order of the two calls at the end.
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(screen);
  ASSERT_NE(renderer, nullptr) << SDL_GetError();
  {
    // The inner scope ends the atlas before the renderer is destroyed. Textures belong to their
    // renderer, so an atlas that outlived it would be left with dangling page textures.
    SpriteAtlas atlas;
    ASSERT_TRUE(atlas.LoadManifest(GoodManifest()));
    atlas.Build(64, renderer);
    ASSERT_EQ(atlas.PageCount(), 1);
    SDL_Texture* page = atlas.PageTexture(0);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(atlas.PageSurface(0), nullptr);  // pixels are let go once uploaded
    atlas.Rebuild(128);
    ASSERT_NE(atlas.PageTexture(0), nullptr);
    int width = 0, height = 0;
    SDL_QueryTexture(atlas.PageTexture(0), nullptr, nullptr, &width, &height);
    // At 128 pixels per unit the block is 128 wide, so a texture covering its right edge shows
    // that the page was made anew at the larger scale.
    EXPECT_GE(width, atlas.Find("block").source.x + 128);
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(screen);
}

}  // namespace
}  // namespace engine
