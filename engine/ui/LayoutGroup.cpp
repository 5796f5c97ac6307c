/*
 * Gathers the active child rectangles of a group and sets them end to end along one axis. A linear
 * group first adds up sizes and gaps, then aligns that block along the axis and each child
 * separately across it. Only anchors, offsets and sizes are written here; a child's final
 * rectangle follows when RectTransform::Place next runs on it.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/Entity.h"
#include "engine/templates/FieldCodec.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void LayoutGroup::Fields(FieldList<LayoutGroup>& f) {
  f.Field("padding", &LayoutGroup::padding).Field("childAlignment", &LayoutGroup::childAlignment);
}

// Refills the same vector on each call, so an earlier returned reference shows the newest result.
const std::vector<RectTransform*>& LayoutGroup::Children() {
  children_.clear();
  for (Entity* child : transform().children()) {
    if (!child->activeInHierarchy()) continue;
    if (auto* rect = child->GetComponent<RectTransform>()) children_.push_back(rect);
  }
  return children_;
}

Vec2 LayoutGroup::SizeOf(const RectTransform& child) {
  return child.anchorMin == child.anchorMax ? child.sizeDelta : child.rect().size();
}

Vec2 LayoutGroup::InnerSize() const {
  const RectTransform* rect = rectTransform();
  const Vec2 size = rect ? rect->rect().size() : Vec2{};
  return {size.x - padding.left - padding.right, size.y - padding.top - padding.bottom};
}

void LinearLayoutGroup::Fields(FieldList<LinearLayoutGroup>& f) {
  f.Include<LayoutGroup>().Field("spacing", &LinearLayoutGroup::spacing);
}

void LinearLayoutGroup::ArrangeChildren() {
  const std::vector<RectTransform*>& children = Children();
  if (children.empty()) return;
  const Vec2 inner = InnerSize();
  const Vec2 align = AnchorFraction(childAlignment);
  // The early return above matters here: size() is unsigned, so an empty list would wrap around
  // instead of giving -1 gaps.
  float length = spacing * static_cast<float>(children.size() - 1);
  for (const RectTransform* child : children) length += vertical_ ? SizeOf(*child).y : SizeOf(*child).x;

  // Distances are from the inner upper-left corner, y down.
  float along = vertical_ ? (inner.y - length) * (1 - align.y) : (inner.x - length) * align.x;
  for (RectTransform* child : children) {
    const Vec2 size = SizeOf(*child);
    // align.y counts upwards but distances run down, hence 1 - align.y.
    const Vec2 at = vertical_ ? Vec2{(inner.x - size.x) * align.x, along} : Vec2{along, (inner.y - size.y) * (1 - align.y)};
    // This pins the anchors, so a child that was stretched keeps this size from now on.
    child->PlaceFromTopLeft({padding.left + at.x, padding.top + at.y}, size);
    along += (vertical_ ? size.y : size.x) + spacing;
  }
}

}  // namespace engine
