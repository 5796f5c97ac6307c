#include <cmath>

#include "engine/ui/SafeArea.h"
#include "tests/engine/ui/UiScreen.h"

namespace engine {
namespace {

using testing::ExpectRect;

class CanvasLayout : public testing::UiScreen {};

TEST_F(CanvasLayout, ScalerFitsTheReferenceWidthHeightOrBetween) {
  struct Case {
    Vec2 screen;
    float match;
    float scale;
  };
  const Case cases[] = {
      {{450, 900}, 0, 450.0f / 1080},
      {{1080, 2340}, 0, 1},
      {{1536, 2048}, 1, 2048.0f / 1920},
      {{450, 900}, 0.5f, std::sqrt((450.0f / 1080) * (900.0f / 1920))},
  };
  Canvas& canvas = MakeCanvas();
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.screen.x << "x" << c.screen.y << " match " << c.match);
    canvas.matchWidthOrHeight = c.match;
    Resize(c.screen);
    EXPECT_NEAR(canvas.scaleFactor(), c.scale, 1e-4);
    EXPECT_NEAR(canvas.size().x, c.screen.x / c.scale, 0.05);
    EXPECT_NEAR(canvas.size().y, c.screen.y / c.scale, 0.05);
  }
}

// A HUD inside the safe area: a bar pinned to the top centre, a button to
// the lower-right corner, a panel stretched with margins.
TEST_F(CanvasLayout, AnchorsAndPivotsPlaceRectanglesOnPhonesWithAndWithoutANotch) {
  Canvas& canvas = MakeCanvas();
  Entity* safe = world.CreateEntity("Safe", &canvas.entity());
  RectTransform::Of(*safe);
  safe->AddComponent<SafeArea>();
  RectTransform& bar = Rect("Bar", *safe, {0.5f, 1}, {0, -20}, {600, 100}, {0.5f, 1});
  RectTransform& button = Rect("Pause", *safe, {1, 0}, {-30, 30}, {200, 200}, {1, 0});
  RectTransform& panel = Rect("Panel", *safe, {0, 0}, {0, 0}, {0, 0});
  panel.Stretch({.left = 50, .right = 50, .top = 300, .bottom = 200});

  struct Case {
    Vec2 screen;
    UiPadding insets;  // screen pixels
    float bottom, top;  // of the safe area, canvas units
  };
  const Case cases[] = {
      {{450, 900}, {}, 0, 2160},
      {{1080, 2340}, {.top = 80, .bottom = 40}, 40, 2260},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.screen.x << "x" << c.screen.y);
    ui.SetSafeAreaInsets(c.insets);
    Resize(c.screen);
    ExpectRect(safe->GetComponent<RectTransform>()->canvasRect(), {0, c.bottom, 1080, c.top - c.bottom});
    ExpectRect(bar.canvasRect(), {240, c.top - 120, 600, 100});
    ExpectRect(button.canvasRect(), {850, c.bottom + 30, 200, 200});
    ExpectRect(panel.canvasRect(), {50, c.bottom + 200, 980, c.top - c.bottom - 500});

    // The button's corners on the screen, y down from the top.
    const Vec2 topLeft = canvas.CanvasToScreen({850, c.bottom + 230});
    const float s = canvas.scaleFactor();
    EXPECT_NEAR(topLeft.x, 850 * s, 0.01);
    EXPECT_NEAR(topLeft.y, c.screen.y - (c.bottom + 230) * s, 0.01);
  }
}

// A portrait screen in a landscape window stands in a centred column of its
// own shape, with side insets the column already clears dropped.
TEST_F(CanvasLayout, AWideWindowShowsThePortraitCanvasCentred) {
  struct Case {
    Vec2 screen;
    UiPadding insets;
    float width, left, safeLeft;  // screen pixels, then canvas units
  };
  const Case cases[] = {
      {{1280, 720}, {}, 360, 460, 0},
      {{600, 900}, {}, 450, 75, 0},
      {{360, 800}, {}, 360, 0, 0},
      {{1280, 720}, {.left = 500}, 360, 460, 40 / (360.0f / 1080)},
  };
  Canvas& canvas = MakeCanvas();
  canvas.maxAspect = 0.5f;
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.screen.x << "x" << c.screen.y);
    ui.SetSafeAreaInsets(c.insets);
    Resize(c.screen);
    EXPECT_NEAR(canvas.screenWidth(), c.width, 0.01);
    EXPECT_NEAR(canvas.screenLeft(), c.left, 0.01);
    EXPECT_NEAR(canvas.scaleFactor(), c.width / 1080, 1e-4);
    EXPECT_NEAR(canvas.safeInsets().left, c.safeLeft, 0.05);
    EXPECT_NEAR(canvas.CanvasToScreen({0, 0}).x, c.left, 0.01);
    EXPECT_NEAR(canvas.ScreenToCanvas({c.left + c.width, 0}).x, 1080, 0.05);
  }
}

TEST_F(CanvasLayout, ScaleAppliesAboutThePivotToTheRectangleAndItsChildren) {
  Canvas& canvas = MakeCanvas();
  Resize({1080, 1920});
  RectTransform& popup = Rect("Popup", canvas.entity(), {0.5f, 0.5f}, {0, 0}, {400, 200}, {0.5f, 0});
  RectTransform& inner = Rect("Inner", popup.entity(), {0, 0}, {0, 0}, {0, 0});
  inner.Stretch({.left = 10, .right = 10, .top = 10, .bottom = 10});
  popup.transform().SetLocalScale({0.5f, 0.5f, 1});
  Frames(1);
  // Pivot at the bottom centre (540, 960): half size, still standing on it.
  ExpectRect(popup.canvasRect(), {440, 960, 200, 100});
  ExpectRect(inner.canvasRect(), {445, 965, 190, 90});
  EXPECT_NEAR(inner.CanvasToLocal({540, 1010}).y, 1060, 0.01);
}

}  // namespace
}  // namespace engine
