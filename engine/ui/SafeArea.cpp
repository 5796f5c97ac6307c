/*
 * Turns the canvas's safe insets into anchor fractions, so the rectangle stretches over the area
 * they leave free.
 */
#include "engine/ui/SafeArea.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void SafeArea::FitToCanvas(const Canvas& canvas) {
  RectTransform* rect = rectTransform();
  if (!rect) return;
  const Vec2 size = canvas.size();
  const UiPadding& inset = canvas.safeInsets();
  // A top inset of 120 on a height of 2400 puts the upper anchor at 0.95.
  rect->SetAnchors({inset.left / size.x, inset.bottom / size.y}, {1 - inset.right / size.x, 1 - inset.top / size.y});
  rect->sizeDelta = {0, 0};
  rect->anchoredPosition = {0, 0};
}

}  // namespace engine
