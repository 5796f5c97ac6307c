#pragma once
#include "engine/core/Vector.h"
#include "engine/templates/FieldList.h"
#include "engine/ui/UiBehaviour.h"

namespace engine {

class UiPainter;

inline Color Tinted(Color c, Color tint) { return {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a}; }

// Something the interface draws in its entity's rectangle: an image or a
// label. A raycast target takes presses over it for the widget it belongs
// to (its own entity's or an ancestor's) and keeps them from what lies below,
// the joystick included.
class Graphic : public UiBehaviour {
 public:
  Color color = Color::White();
  bool raycastTarget = true;

  static void Fields(FieldList<Graphic>& f);

  // Draws with `tint` (from the buttons above it) times `color`.
  virtual void Draw(UiPainter& painter, Color tint) = 0;
};

}  // namespace engine
