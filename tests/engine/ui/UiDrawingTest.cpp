#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstdlib>
#include <vector>

#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRenderer.h"
#include "tests/engine/ui/UiScreen.h"
#include "tests/support/AllocationCounter.h"

namespace engine {
namespace {

// A small HUD drawn on a software renderer: a dark backdrop, a green button
// with a bold caption, a greyed-out one, a half-full radial timer from the
// art kit's circle, and a two-line label with a red word. Set
// SWARMBREAK_UI_SHOT to a .png path to keep the picture.
class UiDrawing : public testing::UiScreen {
 protected:
  // The art at `pixelsPerUnit` on a screen of `size`.
  explicit UiDrawing(Vec2 size = {450, 800}, float pixelsPerUnit = 64) : UiScreen(size) {
    surface = SDL_CreateRGBSurfaceWithFormat(0, int(size.x), int(size.y), 32, SDL_PIXELFORMAT_ARGB8888);
    renderer = SDL_CreateSoftwareRenderer(surface);
    atlas.LoadManifest(std::string(SWARMBREAK_CONTENT_DIR) + "/art/sprites.json");
    atlas.Build(pixelsPerUnit, renderer);
    UiRenderer& drawing = world.System<UiRenderer>();
    drawing.SetAtlas(&atlas);
    drawing.SetRenderer(renderer, size);
  }
  ~UiDrawing() override {
    world.System<UiRenderer>().SetRenderer(nullptr, {});
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
  Label& Text(Entity& parent, const char* text, float size) {
    RectTransform& rect = Rect("Text", parent, {0, 0}, {0, 0}, {0, 0});
    rect.Stretch();
    Label* label = rect.entity().AddComponent<Label>();
    label->text = text;
    label->fontSize = size;
    return *label;
  }
  // Pixels brighter than the backdrop in the rows from canvas y `from` to `to`.
  int BrightPixels(const Canvas& canvas, float from, float to) const {
    int bright = 0;
    for (int y = int(canvas.CanvasToScreen({0, to}).y); y < int(canvas.CanvasToScreen({0, from}).y); ++y)
      for (int x = 0; x < 450; ++x)
        if (Pixel(x, y).r > 200) ++bright;
    return bright;
  }
  SDL_Color Pixel(int x, int y) const {
    const Uint32 value = static_cast<const Uint32*>(surface->pixels)[y * surface->pitch / 4 + x];
    SDL_Color c;
    SDL_GetRGBA(value, surface->format, &c.r, &c.g, &c.b, &c.a);
    return c;
  }

  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  SpriteAtlas atlas;
};

TEST_F(UiDrawing, DrawsImagesButtonsAndTextOverTheWorld) {
  Canvas& canvas = MakeCanvas({1080, 1920});
  RectTransform& backdrop = Rect("Backdrop", canvas.entity(), {0, 0}, {0, 0}, {0, 0});
  backdrop.Stretch();
  backdrop.entity().AddComponent<Image>()->color = {0.12f, 0.14f, 0.2f, 1};

  RectTransform& play = Rect("Play", canvas.entity(), {0.5f, 0}, {0, 300}, {640, 180});
  play.entity().AddComponent<Image>()->color = {0.24f, 0.7f, 0.44f, 1};
  play.entity().AddComponent<Button>();
  Text(play.entity(), "<b>PLAY</b>", 80);

  RectTransform& shop = Rect("Shop", canvas.entity(), {0.5f, 0}, {0, 540}, {640, 180});
  shop.entity().AddComponent<Image>()->color = {0.24f, 0.7f, 0.44f, 1};
  shop.entity().AddComponent<Button>()->interactable = false;
  Text(shop.entity(), "SHOP", 80);

  RectTransform& timer = Rect("Timer", canvas.entity(), {0.5f, 1}, {0, -300}, {300, 300});
  Image* dial = timer.entity().AddComponent<Image>();
  dial->sprite = "white_circle";
  dial->color = {1, 0.75f, 0.2f, 1};
  dial->type = Image::Type::Filled;
  dial->fillMethod = FillMethod::Radial360;
  dial->fillOrigin = FillOrigin::Top;
  dial->fillAmount = 0.5f;

  RectTransform& note = Rect("Note", canvas.entity(), {0.5f, 0.5f}, {0, 100}, {900, 260});
  Label& warning = Text(note.entity(), "Survive <color=#ff4040>10:00</color> to clear the chapter and unlock the next", 56);
  warning.alignment = TextAnchor::UpperCenter;

  Frames(1);
  if (const char* path = std::getenv("SWARMBREAK_UI_SHOT")) IMG_SavePNG(surface, path);

  const float s = canvas.scaleFactor();  // 450 / 1080
  auto at = [&](Vec2 canvasPoint) { return canvas.CanvasToScreen(canvasPoint); };
  // The play button's face, left of its caption.
  const Vec2 face = at({540 - 280, 250});
  EXPECT_EQ(Pixel(int(face.x), int(face.y)).g, 179);
  // The greyed button is darker than the live one.
  const Vec2 grey = at({540 - 280, 490});
  EXPECT_LT(Pixel(int(grey.x), int(grey.y)).g, 120);
  // The timer's right half is filled, its left half shows the backdrop.
  const Vec2 right = at({540 + 60, 1620}), left = at({540 - 60, 1620});
  EXPECT_GT(Pixel(int(right.x), int(right.y)).r, 200);
  EXPECT_LT(Pixel(int(left.x), int(left.y)).r, 60);
  // Some of the caption's pixels are white-ish, across the button's middle.
  int bright = 0;
  const Vec2 captionLeft = at({540 - 150, 300});
  for (int x = int(captionLeft.x); x < int(captionLeft.x + 300 * s); ++x)
    if (Pixel(x, int(captionLeft.y)).r > 200) ++bright;
  EXPECT_GT(bright, 5);
  // The red word is on the first line of the note, which wrapped.
  int red = 0;
  for (int y = int(at({0, 1060 + 130}).y); y < int(at({0, 1060}).y); ++y)
    for (int x = 0; x < 450; ++x) {
      const SDL_Color c = Pixel(x, y);
      if (c.r > 200 && c.g < 110) ++red;
    }
  EXPECT_GT(red, 20);
  EXPECT_GE(warning.Lay(FontMeasure(world.System<UiRenderer>().fonts(), int(56 * s)), s).lineCount(), 2);
}

// A caption too long for its button: as authored it runs past the button's
// edges; told to fit, it shrinks until it stays inside.
TEST_F(UiDrawing, ABestFitCaptionShrinksIntoItsRectangle) {
  Canvas& canvas = MakeCanvas({1080, 1920});
  struct Case {
    bool bestFit;
    float y;
  };
  const Case cases[] = {{false, 600}, {true, 1200}};
  for (const Case& c : cases) {
    RectTransform& button = Rect("Button", canvas.entity(), {0.5f, 0}, {0, c.y}, {400, 120});
    Label& caption = Text(button.entity(), "WATCH VIDEO: +2 SKILLS", 80);
    caption.wrap = false;
    caption.bestFit = c.bestFit;
    caption.minFontSize = 16;
  }
  Frames(1);
  auto brightColumns = [&](float y, bool insideButton) {
    const int row = int(canvas.CanvasToScreen({0, y}).y);
    const float left = canvas.CanvasToScreen({540 - 200, 0}).x, right = canvas.CanvasToScreen({540 + 200, 0}).x;
    int bright = 0;
    for (int x = 0; x < 450; ++x) {
      const bool inside = x >= left && x <= right;
      if (inside == insideButton && Pixel(x, row).r > 200) ++bright;
    }
    return bright;
  };
  EXPECT_GT(brightColumns(600, false), 0) << "the plain caption overflows";
  EXPECT_EQ(brightColumns(1200, false), 0) << "the fitted caption stays on its button";
  EXPECT_GT(brightColumns(1200, true), 5) << "and is still drawn";
}

// An image drawn larger than its art (the merge's burst swelling) shows the
// same picture as at the art's own size, not a stretch of whatever lies
// beside it on the atlas page. On a phone's screen, with the art as the game
// lays it out there.
class UiDrawingOnPhoneScreen : public UiDrawing {
 protected:
  UiDrawingOnPhoneScreen() : UiDrawing({1080, 1920}, 137) {}
};

TEST_F(UiDrawingOnPhoneScreen, AnImageScaledUpShowsItsOwnArt) {
  Canvas& canvas = MakeCanvas({1080, 1920});
  RectTransform& backdrop = Rect("Backdrop", canvas.entity(), {0, 0}, {0, 0}, {0, 0});
  backdrop.Stretch();
  backdrop.entity().AddComponent<Image>()->color = {0, 0, 0, 1};
  const Sprite art = atlas.Find("merge_burst");
  ASSERT_FALSE(art.placeholder);
  // Covered cells of a 6 x 6 grid over the image, as the screen shows it
  // (a canvas unit is a pixel here).
  auto coverage = [&](float side) {
    RectTransform& rect = Rect("Burst", canvas.entity(), {0.5f, 0.5f}, {0, 0}, {side, side});
    Image* burst = rect.entity().AddComponent<Image>();
    burst->sprite = "merge_burst";
    burst->color = {1.0f, 0.84f, 0.29f, 0.6f};
    Frames(1);
    const Vec2 topLeft = canvas.CanvasToScreen({540 - side / 2, 960 + side / 2});
    std::vector<float> cells;
    for (int cy = 0; cy < 6; ++cy)
      for (int cx = 0; cx < 6; ++cx) {
        int lit = 0, all = 0;
        for (int y = int(topLeft.y + side * cy / 6); y < int(topLeft.y + side * (cy + 1) / 6); ++y)
          for (int x = int(topLeft.x + side * cx / 6); x < int(topLeft.x + side * (cx + 1) / 6); ++x, ++all)
            if (Pixel(x, y).r > 40) ++lit;
        cells.push_back(float(lit) / float(all));
      }
    rect.entity().SetActive(false);
    return cells;
  };
  const float own = static_cast<float>(art.source.w);
  const std::vector<float> ownSize = coverage(own);
  const std::vector<float> scaledUp = coverage(1.8f * own);
  for (size_t i = 0; i < ownSize.size(); ++i) EXPECT_NEAR(scaledUp[i], ownSize[i], 0.12f) << "cell " << i;
}

// The run's timer changes every second: once its text has changed it is
// drawn glyph by glyph from the glyph cache, as large and as bright as a
// label that always showed that text, and a new text of glyphs already
// seen allocates nothing, in SDL or out of it.
TEST_F(UiDrawing, ALabelWhoseTextChangesDrawsFromTheGlyphCacheWithoutAllocating) {
  testing::AllocationCounter::CountSdlAllocations();
  Canvas& canvas = MakeCanvas({1080, 1920});
  RectTransform& backdrop = Rect("Backdrop", canvas.entity(), {0, 0}, {0, 0}, {0, 0});
  backdrop.Stretch();
  backdrop.entity().AddComponent<Image>()->color = {0.12f, 0.14f, 0.2f, 1};
  RectTransform& timerBox = Rect("Timer", canvas.entity(), {0.5f, 1}, {0, -200}, {600, 200});
  Label& timer = Text(timerBox.entity(), "00:00", 120);
  RectTransform& fixedBox = Rect("Fixed", canvas.entity(), {0.5f, 1}, {0, -600}, {600, 200});
  Text(fixedBox.entity(), "10:29", 120);
  Frames(1);
  for (const char* shown : {"01:23", "04:56", "07:89", "10:00"}) {
    timer.SetText(shown);
    Frames(1);
  }
  timer.SetText("10:29");
  testing::AllocationCounter allocations;
  Frames(1);
  EXPECT_EQ(allocations.count(), 0);
  EXPECT_EQ(allocations.sdlCount(), 0);

  const int changing = BrightPixels(canvas, 1920 - 300, 1920 - 100);
  const int fixed = BrightPixels(canvas, 1920 - 700, 1920 - 500);
  EXPECT_GT(fixed, 200);
  EXPECT_NEAR(changing, fixed, fixed / 10);
}

}  // namespace
}  // namespace engine
