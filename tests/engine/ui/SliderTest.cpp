/*
 * Drives a slider with pointer events and checks its value, its listener, its fill image and its
 * handle together. Presses and moves turn the pointer's x into a value from 0 to 1 along the 800
 * units of the track. The screen matches the canvas reference size, so pixels and canvas units are
 * equal.
 */
#include "engine/ui/Slider.h"

#include "engine/ui/Image.h"
#include "tests/engine/ui/UiScreen.h"

namespace engine {
namespace {

// A volume slider 800 wide (x 140..940) in the middle of a 1080 x 1920 screen.
class VolumeSlider : public testing::UiScreen {
 protected:
  VolumeSlider() : UiScreen({1080, 1920}) {
    Canvas& canvas = MakeCanvas();
    RectTransform& rect = Rect("Volume", canvas.entity(), {0.5f, 0.5f}, {0, 0}, {800, 60});
    rect.entity().AddComponent<Image>();
    fill = Rect("Fill", rect.entity(), {0.5f, 0.5f}, {0, 0}, {800, 60}).entity().AddComponent<Image>();
    fill->type = Image::Type::Filled;
    handle = &Rect("Handle", rect.entity(), {0, 0}, {0, 0}, {60, 20});
    slider = rect.entity().AddComponent<Slider>();
    slider->handle = handle;
    slider->fill = fill;
    slider->AddListener([this](float v) { heard.push_back(v); });
    Frames(1);
  }
  Slider* slider = nullptr;
  Image* fill = nullptr;
  RectTransform* handle = nullptr;
  std::vector<float> heard;
};

TEST_F(VolumeSlider, DraggingSetsTheValueAndMovesTheHandle) {
  Send(InputEventType::PointerDown, {340, 960});
  // (340 - 140) / 800 = 0.25: a press on the track sets the value at once, before any move.
  EXPECT_NEAR(slider->value(), 0.25f, 1e-4);
  Send(InputEventType::PointerMove, {740, 970});
  EXPECT_NEAR(slider->value(), 0.75f, 1e-4);
  Send(InputEventType::PointerMove, {2000, 970});
  EXPECT_FLOAT_EQ(slider->value(), 1) << "held past the end";
  Send(InputEventType::PointerUp, {2000, 970});
  // One call for the press and one for each move; the release at an unchanged value adds none.
  ASSERT_EQ(heard.size(), 3u);
  EXPECT_NEAR(heard[1], 0.75f, 1e-4);
  EXPECT_FLOAT_EQ(fill->fillAmount, 1);
  EXPECT_NEAR(handle->canvasRect().center().x, 940, 0.01);
  // The slider stretches the handle over its own height, so the authored 20 is added to 60.
  EXPECT_NEAR(handle->canvasRect().height, 80, 0.01);

  slider->SetValue(0.5f);
  Frames(1);
  EXPECT_NEAR(handle->canvasRect().center().x, 540, 0.01);
  slider->interactable = false;
  // This press at the left end would give 0 if the slider still answered.
  Send(InputEventType::PointerDown, {140, 960});
  Send(InputEventType::PointerUp, {140, 960});
  EXPECT_FLOAT_EQ(slider->value(), 0.5f);
  EXPECT_FALSE(stick.isHeld());
}

}  // namespace
}  // namespace engine
