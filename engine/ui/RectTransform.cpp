/*
 * Turns anchors, pivot, offset and size into a rectangle in the parent's space and a mapping to
 * canvas units. The setters change only the authored fields; rect_ and mapping_ keep their old
 * values until Place runs again, and Place needs the parent's own results first.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/Entity.h"
#include "engine/templates/FieldCodec.h"

namespace engine {

void RectTransform::Fields(FieldList<RectTransform>& f) {
  f.Field("anchorMin", &RectTransform::anchorMin).Field("anchorMax", &RectTransform::anchorMax);
  f.Field("pivot", &RectTransform::pivot).Field("anchoredPosition", &RectTransform::anchoredPosition);
  f.Field("sizeDelta", &RectTransform::sizeDelta);
}

RectTransform& RectTransform::Of(Entity& entity) {
  if (auto* existing = entity.GetComponent<RectTransform>()) return *existing;
  return *entity.AddComponent<RectTransform>();
}

void RectTransform::Stretch(UiPadding inset) {
  SetAnchors({0, 0}, {1, 1});
  sizeDelta = {-(inset.left + inset.right), -(inset.top + inset.bottom)};
  // The offset moves the pivot, not an edge: left 30, right 10 and a pivot of 0.5 give 30 - 40 *
  // 0.5 = 10.
  anchoredPosition = {inset.left - (inset.left + inset.right) * pivot.x,
                      inset.bottom - (inset.bottom + inset.top) * pivot.y};
}

void RectTransform::PlaceFromTopLeft(Vec2 down, Vec2 size) {
  SetAnchors({0, 1}, {0, 1});
  sizeDelta = size;
  // y is negated because `down` grows downwards: 20 down, height 100 and pivot 0.5 give -70.
  anchoredPosition = {down.x + size.x * pivot.x, -(down.y + size.y * (1 - pivot.y))};
}

void RectTransform::Place(const UiRect& parentRect, const UiMapping& parentMapping) {
  const Vec2 lo = parentRect.PointAt(anchorMin);
  const Vec2 hi = parentRect.PointAt(anchorMax);
  const Vec2 size = hi - lo + sizeDelta;
  const Vec2 pivotAt = Vec2{Lerp(lo.x, hi.x, pivot.x), Lerp(lo.y, hi.y, pivot.y)} + anchoredPosition;
  rect_ = {pivotAt.x - size.x * pivot.x, pivotAt.y - size.y * pivot.y, size.x, size.y};
  const Vec3 s = transform().localScale();
  // Scale goes into the mapping only, so rect_ stays unscaled.
  mapping_ = parentMapping.ScaledAbout(pivotAt, {s.x, s.y});
}

void RectTransform::PlaceAsRoot(const UiRect& canvas) {
  rect_ = canvas;
  mapping_ = {};
}

}  // namespace engine
