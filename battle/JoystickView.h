#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Vector.h"
#include "engine/templates/FieldList.h"

namespace engine {
class Canvas;
class Image;
}  // namespace engine

namespace swarmbreak {

// The floating stick as the thumb sees it: the base where the thumb landed,
// the knob where it holds the stick (never beyond the stick's reach), both
// fading out when the thumb lifts. It sets the stick's reach from the
// screen's scale, so the stick is as big on every phone. Its rectangle covers
// the whole canvas, under the HUD.
class JoystickView : public engine::Component {
 public:
  static constexpr float KnobToBase = 0.45f;

  static void Fields(engine::FieldList<JoystickView>& f);

  void LateUpdate() override;
  void OnDisable() override;

  std::string joystickName = "Movement";
  // How far the knob travels from the base, in canvas units.
  float radius = 170;
  float fadeSeconds = 0.25f;
  engine::Image* imgBase = nullptr;
  engine::Image* imgKnob = nullptr;
  float baseAlpha = 0.22f;
  float knobAlpha = 0.6f;

  // 1 while the thumb holds the stick, down to 0 as it fades.
  float visibility() const { return visibility_; }

 private:
  void Place(engine::Image* image, engine::Vec2 canvasPoint, float size, float alpha) const;

  float visibility_ = 0;
  engine::Vec2 base_;
  engine::Vec2 knob_;
};

}  // namespace swarmbreak
