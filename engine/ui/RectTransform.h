#pragma once
#include "engine/core/Component.h"
#include "engine/core/Vector.h"
#include "engine/templates/FieldList.h"
#include "engine/ui/UiRect.h"

namespace engine {

class Entity;

// The rectangle of an interface entity inside its parent's rectangle.
// Anchors are fractions of the parent's rectangle from its lower-left corner:
// equal anchors pin a point, apart they stretch with the parent. The pivot is
// the point of this rectangle (as a fraction of its size) placed at
// `anchoredPosition` from the anchors, and about which the entity's scale
// applies; `sizeDelta` is the size beyond the anchors' span.
class RectTransform : public Component {
 public:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition{0, 0};
  Vec2 sizeDelta{100, 100};

  static void Fields(FieldList<RectTransform>& f);

  // The entity's rectangle, added when it has none.
  static RectTransform& Of(Entity& entity);

  void SetAnchors(Vec2 min, Vec2 max) {
    anchorMin = min;
    anchorMax = max;
  }
  // Fills the parent's rectangle less `inset` on each side.
  void Stretch(UiPadding inset = {});
  // Pins the rectangle to the parent's upper-left corner: its upper-left
  // corner `down` from there (x right, y down) with the given size.
  void PlaceFromTopLeft(Vec2 down, Vec2 size);

  // Computed by the last layout pass. The rectangle is in its parent's space
  // (the space the parent's own rectangle and children share); the mapping
  // takes that space, after this entity's scale, to canvas units.
  const UiRect& rect() const { return rect_; }
  const UiMapping& mapping() const { return mapping_; }
  UiRect canvasRect() const { return mapping_.Apply(rect_); }
  Vec2 CanvasToLocal(Vec2 canvasPoint) const { return mapping_.Inverse(canvasPoint); }

  void Place(const UiRect& parentRect, const UiMapping& parentMapping);
  // A canvas's own rectangle: the whole canvas, unscaled.
  void PlaceAsRoot(const UiRect& canvas);

 private:
  UiRect rect_;
  UiMapping mapping_;
};

}  // namespace engine
