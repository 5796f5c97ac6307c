#pragma once
#include "engine/core/Vector.h"
#include "engine/templates/FieldList.h"
#include "engine/ui/UiBehaviour.h"
#include "engine/ui/UiRect.h"

namespace engine {

// The root of an interface tree. It is authored for a reference resolution
// and scaled to the screen: a match of 0 fits the reference width to the
// screen's width, 1 its height, values between blend the two (in log scale,
// so halfway treats shrinking and growing alike). Canvas units are
// screen pixels divided by the scale, with y up from the lower-left corner.
// A portrait screen keeps to `maxAspect`: on a wider window it fills a
// centred column of that width to height, so a landscape window shows the
// portrait screen in the middle instead of stretching it sideways.
class Canvas : public UiBehaviour {
 public:
  Vec2 referenceResolution{1080, 1920};
  float matchWidthOrHeight = 0;
  // Width over height at most; 0 lets the canvas take any shape.
  float maxAspect = 0;
  // Higher orders are drawn over lower ones and take presses first.
  int sortingOrder = 0;

  static void Fields(FieldList<Canvas>& f);

  // Takes the screen size and the insets the display keeps clear (notches,
  // rounded corners, the home bar), both in screen pixels.
  void Fit(Vec2 screenPixels, UiPadding safeInsetPixels);

  float scaleFactor() const { return scale_; }
  // The whole canvas in canvas units.
  Vec2 size() const { return size_; }
  Vec2 screenSize() const { return screen_; }
  // The screen pixels the canvas covers, from the top left.
  float screenLeft() const { return left_; }
  float screenWidth() const { return size_.x * scale_; }
  // The safe-area insets in canvas units.
  const UiPadding& safeInsets() const { return insets_; }

  // Screen pixels are measured from the top left with y down.
  Vec2 CanvasToScreen(Vec2 p) const { return {left_ + p.x * scale_, screen_.y - p.y * scale_}; }
  Vec2 ScreenToCanvas(Vec2 p) const { return {(p.x - left_) / scale_, (screen_.y - p.y) / scale_}; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  float scale_ = 1;
  float left_ = 0;
  Vec2 size_{1080, 1920};
  Vec2 screen_{1080, 1920};
  UiPadding insets_;
};

}  // namespace engine
