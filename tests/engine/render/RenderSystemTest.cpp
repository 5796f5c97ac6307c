/*
 * Checks what the render system does with a frame: sorting, culling, batching by atlas page,
 * letterboxing, the screen flash, and running with no renderer. Tests place sprites in the scene,
 * draw, then read the draw list, the frame's counts or the pixels. The draw list runs from back to
 * front and holds only what passed culling.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/ScreenFlash.h"
#include "tests/engine/render/RenderSystemFixture.h"

namespace engine {
namespace {

using RenderSystemScene = testing::RenderScene;

// The names in drawing order, the rearmost first, so a failed comparison can be read at a glance.
std::vector<std::string> DrawnNames(RenderSystem& system) {
  std::vector<std::string> names;
  for (const Renderer* r : system.drawList()) names.push_back(r->entity().name());
  return names;
}

// The sprites are added out of order on purpose, so enabling order alone can't pass. It decides
// only between the two characters that tie on layer and order. With sortByHeight the higher one
// comes first and lies behind: 2, 1, -0.5, -2.
TEST_F(RenderSystemScene, DrawOrderIsLayerThenOrderThenHeightThenEnabling) {
  auto named = [](SpriteRenderer* r, const char* name) {
    r->entity().SetName(name);
    return r;
  };
  named(AddSprite("red", {0, 0}, "Effects"), "effect");
  named(AddSprite("red", {0, 0}, "Characters", 1), "character order 1");
  named(AddSprite("red", {0, 0}, "Characters", -1), "character order -1");
  named(AddSprite("red", {0, 0}, "Floor"), "floor");
  named(AddSprite("red", {0, 0}, "Characters"), "character first");
  named(AddSprite("red", {0, 0}, "Characters"), "character second");
  named(AddSprite("red", {0, 2}, "Foreground"), "high")->sortByHeight = true;
  named(AddSprite("red", {0, -2}, "Foreground"), "low")->sortByHeight = true;
  named(AddSprite("red", {0, -0.5f}, "Foreground"), "below middle")->sortByHeight = true;
  named(AddSprite("red", {0, 1}, "Foreground"), "middle")->sortByHeight = true;
  Draw();
  EXPECT_EQ(DrawnNames(system()),
            (std::vector<std::string>{"floor", "character order -1", "character first", "character second",
                                      "character order 1", "effect", "high", "middle", "below middle", "low"}));
}

TEST_F(RenderSystemScene, HeightSortFollowsCharactersAsTheyMove) {
  SpriteRenderer* a = AddSprite("red", {0, 1}, "Characters");
  SpriteRenderer* b = AddSprite("blue", {0, 0}, "Characters");
  a->sortByHeight = b->sortByHeight = true;
  Draw();
  EXPECT_EQ(system().drawList().front(), a);
  // Only the transform changes and the renderer is told nothing, so the next frame has to pick up
  // the new height by itself.
  a->transform().SetPosition({0, -1, 0});
  Draw();
  EXPECT_EQ(system().drawList().front(), b);
  // The lower one is drawn over the other where they overlap.
  b->transform().SetPosition({0, -0.5f, 0});
  Draw();
  // The red square spans y -1.5 to -0.5 and the blue one -1 to 0. At -0.7 both cover the pixel,
  // and red shows because it is lower.
  EXPECT_TRUE(testing::Near(PixelAt({0, -0.7f}), kRed));
}

TEST_F(RenderSystemScene, OneGeometryCallPerRunOfOnePage) {
  // The counts below mean something only if the two sprites lie on different pages.
  ASSERT_NE(atlas.Find("red").page, atlas.Find("blue").page);
  struct Case {
    const char* what;
    const char* redLayer;
    const char* blueLayer;
    bool alternate;
    int expectedCalls;
  } cases[] = {
      {"two layers, one page each", "Floor", "Characters", true, 2},
      {"one layer, enabled page by page", "Default", "Default", false, 2},
      {"one layer, pages alternating", "Default", "Default", true, 20},
  };
  // With a layer for each page, sorting gathers ten reds and ten blues, so two calls do. Within
  // one layer the enabling order stands, and alternating pages break the run at each sprite: 20
  // calls, because the system doesn't reorder to save any.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<Entity*> made;
    for (int i = 0; i < 20; ++i) {
      const bool red = c.alternate ? i % 2 == 0 : i < 10;
      // Places run from -2 to 1.8, all within the view, so culling doesn't disturb the counts.
      made.push_back(&AddSprite(red ? "red" : "blue", {i * 0.2f - 2, 0}, red ? c.redLayer : c.blueLayer)->entity());
    }
    Draw();
    EXPECT_EQ(system().stats().renderersDrawn, 20);
    EXPECT_EQ(system().stats().quads, 20);
    EXPECT_EQ(system().stats().geometryCalls, c.expectedCalls);
    // Removed at once, or the next case would count these as well.
    for (Entity* e : made) world.DestroyImmediate(e);
  }
}

// The view reaches 3.5 units sideways and 7 up and down. The square at 3.9 starts at 3.4 and is
// kept; the one at 4.1 starts at 3.6, and the one at -7.6 ends at -7.1, so both go, as does the
// one at (20, 20).
TEST_F(RenderSystemScene, RenderersOutsideTheViewAreCulled) {
  AddSprite("red", {0, 0});
  AddSprite("red", {3.9f, 0});    // half a unit wide: its left edge is still inside
  AddSprite("red", {4.1f, 0});    // wholly right of the view
  AddSprite("red", {0, -7.6f});   // wholly below
  Entity* follower = &AddSprite("blue", {20, 20})->entity();
  Draw();
  EXPECT_EQ(system().stats().renderersDrawn, 2);
  EXPECT_EQ(system().stats().culled, 3);
  // Moving the camera onto it brings it in.
  cameraEntity->transform().SetPosition({20, 20, 0});
  Draw();
  ASSERT_EQ(system().drawList().size(), 1u);
  EXPECT_EQ(&system().drawList().front()->entity(), follower);
}

TEST_F(RenderSystemScene, SpritesLandOnThePixelsOfTheirPlaceAndTheBackgroundFillsTheView) {
  AddSprite("red", {1, 2});
  Draw();
  EXPECT_TRUE(testing::Near(PixelAt({1, 2}), kRed));
  EXPECT_TRUE(testing::Near(PixelAt({1.4f, 2.4f}), kRed));
  EXPECT_TRUE(testing::Near(PixelAt({1.6f, 2}), kBackground));
  EXPECT_TRUE(testing::Near(PixelAt({-3, -6}), kBackground));
}

// A surface wider than the view's shape: the height still gives 20 pixels per unit, and the spare
// 100 pixels become bars.
class RenderSystemWideScene : public testing::RenderScene {
 protected:
  RenderSystemWideScene() : RenderScene({240, 280}) {}
};

TEST_F(RenderSystemWideScene, LetterboxBarsStayClearAndNothingSpillsIntoThem) {
  AddSprite("red", {3.5f, 0});  // straddles the right edge of the view
  Draw();
  // The view is 140 px wide in the middle: bars of 50 px on each side.
  EXPECT_TRUE(testing::Near(Pixel(25, 140), {0, 0, 0, 255}));
  EXPECT_TRUE(testing::Near(Pixel(60, 140), kBackground));
  // The view's right edge is at pixel 190 and the square reaches from 180 to 200. Its left half is
  // drawn, while pixel 195, which it would also cover, has to stay black.
  EXPECT_TRUE(testing::Near(Pixel(185, 140), kRed));
  EXPECT_TRUE(testing::Near(Pixel(195, 140), {0, 0, 0, 255}));
}

// The red sprite sits in the UI layer with a high order, and the flash still covers it. An
// untouched flash is opaque white.
TEST_F(RenderSystemScene, ScreenFlashCoversEverythingWithItsAlpha) {
  AddSprite("red", {0, 0}, "UI", 100);
  auto* flash = world.CreateEntity("Flash")->AddComponent<ScreenFlash>();
  Draw();
  EXPECT_TRUE(testing::Near(PixelAt({0, 0}), {255, 255, 255, 255}));
  EXPECT_TRUE(testing::Near(Pixel(0, 0), {255, 255, 255, 255}));
  flash->alpha = 0.5f;
  Draw();
  // Half white over red: (200 + 255) / 2 is about 228 and (30 + 255) / 2 about 143.
  EXPECT_TRUE(testing::Near(PixelAt({0, 0}), {228, 143, 143, 255}, 4));
  flash->alpha = 0;
  Draw();
  EXPECT_TRUE(testing::Near(PixelAt({0, 0}), kRed));
}

// Counts how often the render system readies it.
class PreparedCount : public Renderer {
 public:
  int prepared = 0;
  // The comma counts the call and then returns true, which puts it in the draw list and the drawn
  // count though it emits no quads.
  bool Prepare(const Camera::Projection&, RenderSystem&) override { return ++prepared, true; }
  void Emit(SpriteBatch&, RenderSystem&) override {}
};

// Without a renderer, a frame's sorting and preparing wait until someone reads the draw list or
// the counts. Two frames pass unread, so nothing is prepared; the first read does the work, and
// the second read reuses it.
TEST_F(RenderSystemScene, WithoutARendererNothingIsBuiltUntilTheFrameIsRead) {
  system().SetRenderer(nullptr);
  auto* counted = world.CreateEntity("counted")->AddComponent<PreparedCount>();
  world.Frame(1.0 / 60);
  world.Frame(1.0 / 60);
  EXPECT_EQ(counted->prepared, 0);
  EXPECT_EQ(system().drawList().size(), 1u);
  EXPECT_EQ(system().stats().renderersDrawn, 1);
  EXPECT_EQ(counted->prepared, 1);  // the last frame alone, once
}

// The counts don't depend on real drawing: the two sprites lie on different pages, so they still
// make two geometry calls. Blue comes first for its Floor layer, although it was added last.
TEST_F(RenderSystemScene, WithoutARendererTheFrameIsStillSortedAndBatched) {
  system().SetRenderer(nullptr);
  AddSprite("red", {0, 0}, "Characters");
  AddSprite("blue", {0, 0}, "Floor");
  world.Frame(1.0 / 60);
  EXPECT_EQ(system().stats().renderersDrawn, 2);
  EXPECT_EQ(system().stats().geometryCalls, 2);
  EXPECT_EQ(system().drawList().front()->entity().name(), "blue");
}

}  // namespace
}  // namespace engine
