/*
 * Fits the canvas to a screen by working out its column, scale, size and insets in Fit, and
 * registers it with the UiSystem while it is enabled.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "engine/templates/FieldCodec.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void Canvas::Fields(FieldList<Canvas>& f) {
  f.Field("referenceResolution", &Canvas::referenceResolution);
  f.Field("matchWidthOrHeight", &Canvas::matchWidthOrHeight).Field("sortingOrder", &Canvas::sortingOrder);
  f.Field("maxAspect", &Canvas::maxAspect);
}

void Canvas::Fit(Vec2 screenPixels, UiPadding safeInsetPixels) {
  // At least one pixel each way keeps the logarithms and the divisions by the scale finite.
  screen_ = {std::max(screenPixels.x, 1.0f), std::max(screenPixels.y, 1.0f)};
  // A 1920 by 1080 window with maxAspect 0.5 gives a column 540 wide, with 690 pixels free on each
  // side.
  const float width = maxAspect > 0 ? std::min(screen_.x, screen_.y * maxAspect) : screen_.x;
  left_ = (screen_.x - width) * 0.5f;
  const float logWidth = std::log2(width / std::max(referenceResolution.x, 1.0f));
  const float logHeight = std::log2(screen_.y / std::max(referenceResolution.y, 1.0f));
  // Twice the reference width and half its height blend at 0.5 to log 0, a scale of 1; averaging
  // the plain ratios would give 1.25.
  scale_ = std::exp2(Lerp(logWidth, logHeight, Clamp01(matchWidthOrHeight)));
  size_ = Vec2{width, screen_.y} / scale_;
  // Side insets the column already keeps clear of do not count twice.
  const float right = screen_.x - left_ - width;
  insets_ = {std::max(safeInsetPixels.left - left_, 0.0f) / scale_,
             std::max(safeInsetPixels.right - right, 0.0f) / scale_, safeInsetPixels.top / scale_,
             safeInsetPixels.bottom / scale_};
}

void Canvas::OnEnable() { world().System<UiSystem>().AddCanvas(*this); }
void Canvas::OnDisable() {
  if (auto* ui = world().FindSystem<UiSystem>()) ui->RemoveCanvas(*this);
}

}  // namespace engine
