#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/SpriteAtlas.h"

namespace engine {
namespace {

const std::string kManifest = std::string(SWARMBREAK_CONTENT_DIR) + "/art/sprites.json";

// The game's whole art kit loads without a single report, at a small phone's scale
// and at a large one. Set SWARMBREAK_ATLAS_DUMP=<folder> to write the pages as PNG.
TEST(SpriteAtlasKit, EveryManifestSpriteRasterisesAndPacks) {
  for (float pixelsPerUnit : {64.f, 160.f}) {
    LogCapture log;
    SpriteAtlas atlas;
    ASSERT_TRUE(atlas.LoadManifest(kManifest));
    atlas.Build(pixelsPerUnit, nullptr);
    ASSERT_EQ(log.Lines().size(), 1u);  // only the build summary
    EXPECT_NE(log.Lines()[0].find(" sprites at "), std::string::npos) << log.Lines()[0];
    std::vector<std::string> names = atlas.Names();
    EXPECT_GE(names.size(), 40u);
    for (const std::string& name : names) {
      Sprite sprite = atlas.Find(name);
      EXPECT_FALSE(sprite.placeholder) << name;
      EXPECT_GT(sprite.size.x, 0) << name;
    }
    // Particles and UI tint the white shapes, so their middles must be pure opaque white.
    for (const char* name : {"white_circle", "white_square"}) {
      Sprite sprite = atlas.Find(name);
      const SDL_Surface* page = atlas.PageSurface(sprite.page);
      Uint32 pixel = static_cast<const Uint32*>(
          page->pixels)[(sprite.source.y + sprite.source.h / 2) * (page->pitch / 4) + sprite.source.x + sprite.source.w / 2];
      Uint8 r, g, b, a;
      SDL_GetRGBA(pixel, page->format, &r, &g, &b, &a);
      EXPECT_TRUE(r == 255 && g == 255 && b == 255 && a == 255) << name;
    }
    if (const char* dump = std::getenv("SWARMBREAK_ATLAS_DUMP")) {
      std::filesystem::create_directories(dump);
      for (int page = 0; page < atlas.PageCount(); ++page) {
        std::string file = std::string(dump) + "/atlas_" + std::to_string(static_cast<int>(pixelsPerUnit)) +
                           "ppu_page" + std::to_string(page) + ".png";
        EXPECT_EQ(IMG_SavePNG(atlas.PageSurface(page), file.c_str()), 0) << file;
      }
    }
  }
}

}  // namespace
}  // namespace engine
