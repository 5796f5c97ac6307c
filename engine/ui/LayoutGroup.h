#pragma once
#include <vector>

#include "engine/templates/FieldList.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/UiBehaviour.h"
#include "engine/ui/UiRect.h"

namespace engine {

class RectTransform;

// Places its active children one after another inside its rectangle less
// `padding`; the block of children sits there by `childAlignment`. Children
// keep their own sizes unless the group sets them (a grid's cells).
class LayoutGroup : public UiBehaviour {
 public:
  UiPadding padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;

  static void Fields(FieldList<LayoutGroup>& f);

 protected:
  // The children to place, in hierarchy order (kept between frames).
  const std::vector<RectTransform*>& Children();
  // A child's size as it stands: its own size when pinned to a point,
  // otherwise the size it was last laid out at.
  static Vec2 SizeOf(const RectTransform& child);
  // The rectangle inside the padding, from the upper-left corner, y down.
  Vec2 InnerSize() const;

 private:
  std::vector<RectTransform*> children_;
};

// Children in a row (horizontal) or a column (vertical), `spacing` apart.
class LinearLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0;
  static void Fields(FieldList<LinearLayoutGroup>& f);
  void ArrangeChildren() override;

 protected:
  explicit LinearLayoutGroup(bool vertical) : vertical_(vertical) {}

 private:
  bool vertical_;
};

}  // namespace engine
