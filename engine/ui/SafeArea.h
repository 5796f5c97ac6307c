#pragma once
#include "engine/templates/FieldList.h"
#include "engine/ui/UiBehaviour.h"

namespace engine {

// Fits its rectangle inside the display's safe area, so everything below it
// stays clear of notches and the home bar. It belongs directly under a canvas.
class SafeArea : public UiBehaviour {
 public:
  static void Fields(FieldList<SafeArea>&) {}
  void FitToCanvas(const Canvas& canvas) override;
};

}  // namespace engine
