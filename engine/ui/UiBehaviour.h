#pragma once
#include "engine/core/Component.h"
#include "engine/core/Vector.h"

namespace engine {

class Canvas;
class RectTransform;

// A component of the interface. The layout pass visits the hierarchy parents
// first and calls these hooks; all of them default to doing nothing.
class UiBehaviour : public Component {
 public:
  // The entity's rectangle, or null when it has none.
  RectTransform* rectTransform() const;

  // Before this entity's rectangle is computed (a safe area sets its anchors).
  virtual void FitToCanvas(const Canvas&) {}
  // After this entity's rectangle is computed and before its children's
  // (layout groups place them, scroll lists recycle their cells).
  virtual void ArrangeChildren() {}
  // Multiplies the colour of everything drawn at and below this entity (a
  // pressed or disabled button greys its face and its label).
  virtual Color SubtreeTint() const { return Color::White(); }
  // Children are drawn and hit only inside this entity's rectangle.
  virtual bool ClipsChildren() const { return false; }
};

}  // namespace engine
