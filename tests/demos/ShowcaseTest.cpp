/*
 * Draws the showcase scene into an off-screen surface and judges the picture by counting pixels
 * near known colours. The fixture prepares the content, attaches the atlas with its renderer and
 * loads the scene. The test then runs frames, asks the camera where the hero landed on screen and
 * samples the surface there.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstdlib>

#include "app/GameContent.h"
#include "demos/Showcase.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "tests/support/TestWorld.h"

namespace swarmbreak {
namespace {

// The showcase drawn by the software renderer at the program's window size.
class ShowcaseShot : public engine::testing::TestWorld {
 protected:
  ShowcaseShot() : content(SWARMBREAK_CONTENT_DIR) {
    surface = SDL_CreateRGBSurfaceWithFormat(0, 450, 900, 32, SDL_PIXELFORMAT_RGBA32);
    renderer = SDL_CreateSoftwareRenderer(surface);
    EXPECT_TRUE(content.Prepare());
    content.AttachAtlas(world, renderer);
    RegisterShowcase(world);
    world.scenes().LoadScene(kShowcaseScene);
  }
  ~ShowcaseShot() override {
    // The world belongs to the base class and outlives this body, so the render system drops the
    // renderer before it is destroyed; the surface goes last because the renderer draws into it.
    world.System<engine::RenderSystem>().SetRenderer(nullptr);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }

  SDL_Color Pixel(int x, int y) const {
    // Pitch is a row's length in bytes, so the row is found in bytes and only then indexed as
    // 32-bit pixels. Nothing checks x and y: they must lie within 450 by 900.
    const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
    SDL_Color c;
    SDL_GetRGBA(reinterpret_cast<const Uint32*>(row)[x], surface->format, &c.r, &c.g, &c.b, &c.a);
    return c;
  }
  // Pixels within `tolerance` per channel of `colour` inside the box.
  int CountNear(SDL_Rect box, SDL_Color colour, int tolerance = 24) const {
    int n = 0;
    for (int y = box.y; y < box.y + box.h; ++y)
      for (int x = box.x; x < box.x + box.w; ++x) {
        SDL_Color c = Pixel(x, y);
        if (std::abs(c.r - colour.r) <= tolerance && std::abs(c.g - colour.g) <= tolerance &&
            std::abs(c.b - colour.b) <= tolerance)
          ++n;
      }
    return n;
  }

  GameContent content;
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
};

TEST_F(ShowcaseShot, TheHeroIsDrawnWhereItStandsOverTheGrass) {
  Frames(2);
  engine::Entity* hero = world.FindByName("Hero");
  ASSERT_NE(hero, nullptr);
  engine::Camera* camera = engine::Camera::main();
  ASSERT_NE(camera, nullptr);
  const engine::Vec2 feet = camera->WorldToScreenPoint(hero->transform().position()).xy();
  // The hero stands about one unit tall (64 px here) above its feet.
  const SDL_Rect heroBox{static_cast<int>(feet.x) - 32, static_cast<int>(feet.y) - 72, 64, 72};
  const SDL_Color scarf{0xff, 0x3b, 0x5c, 255};
  const SDL_Color outline{0x1b, 0x1b, 0x2f, 255};
  EXPECT_GT(CountNear(heroBox, scarf), 30);
  EXPECT_GT(CountNear(heroBox, outline), 30);
  // Far from everything the floor shows its grass.
  const SDL_Color grass{0x5b, 0x8c, 0x4b, 255};
  // The box holds 50 × 30 = 1500 pixels, so nearly half must pass as grass.
  EXPECT_GT(CountNear({200, 40, 50, 30}, grass, 40), 700);
  EXPECT_EQ(CountNear({200, 40, 50, 30}, scarf), 0);
}

}  // namespace
}  // namespace swarmbreak
