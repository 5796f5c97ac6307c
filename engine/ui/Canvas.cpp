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
}

void Canvas::Fit(Vec2 screenPixels, UiPadding safeInsetPixels) {
  screen_ = {std::max(screenPixels.x, 1.0f), std::max(screenPixels.y, 1.0f)};
  const float logWidth = std::log2(screen_.x / std::max(referenceResolution.x, 1.0f));
  const float logHeight = std::log2(screen_.y / std::max(referenceResolution.y, 1.0f));
  scale_ = std::exp2(Lerp(logWidth, logHeight, Clamp01(matchWidthOrHeight)));
  size_ = screen_ / scale_;
  insets_ = {safeInsetPixels.left / scale_, safeInsetPixels.right / scale_, safeInsetPixels.top / scale_,
             safeInsetPixels.bottom / scale_};
}

void Canvas::OnEnable() { world().System<UiSystem>().AddCanvas(*this); }
void Canvas::OnDisable() {
  if (auto* ui = world().FindSystem<UiSystem>()) ui->RemoveCanvas(*this);
}

}  // namespace engine
