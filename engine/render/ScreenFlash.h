#pragma once
#include "engine/core/Component.h"
#include "engine/core/Vector.h"
#include "engine/templates/FieldList.h"

namespace engine {

// A colour laid over the whole screen, over everything else (the bomb's white
// flash). `alpha` scales the colour's own alpha so a tween can fade it out.
class ScreenFlash : public Component {
 public:
  Color color = Color::White();
  float alpha = 1;

  Color drawnColor() const { return {color.r, color.g, color.b, color.a * Clamp01(alpha)}; }

  void OnEnable() override;
  void OnDisable() override;

  static void Fields(FieldList<ScreenFlash>& f);
};

}  // namespace engine
