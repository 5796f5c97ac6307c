/*
 * Draws the named stick's base and knob once a frame. LateUpdate hands the stick its reach, reads
 * its two points back in canvas units and lets Place set both images. The last points are kept
 * after the thumb lifts, so the fade plays out where it was.
 */
#include "battle/JoystickView.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/core/Entity.h"
#include "engine/input/Joystick.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace swarmbreak {

void JoystickView::Fields(engine::FieldList<JoystickView>& f) {
  f.Field("joystickName", &JoystickView::joystickName).Field("radius", &JoystickView::radius);
  f.Field("fadeSeconds", &JoystickView::fadeSeconds);
  f.Field("imgBase", &JoystickView::imgBase).Field("imgKnob", &JoystickView::imgKnob);
  f.Field("baseAlpha", &JoystickView::baseAlpha).Field("knobAlpha", &JoystickView::knobAlpha);
}

void JoystickView::LateUpdate() {
  engine::Joystick* stick = engine::Joystick::Get(joystickName);
  const engine::Canvas* canvas = entity().GetComponentInParent<engine::Canvas>();
  if (!stick || !canvas) return;
  // The radius is in canvas units and the stick works in screen units: at a scale factor of 2, a
  // radius of 170 becomes 340.
  stick->SetRadius(radius * canvas->scaleFactor());
  if (stick->isHeld()) {
    visibility_ = 1;
    base_ = canvas->ScreenToCanvas(stick->basePosition());
    knob_ = canvas->ScreenToCanvas(stick->knobPosition());
  } else {
    // The stick lets go of the knob at once; the picture eases out where it was.
    const float step = fadeSeconds > 0 ? engine::Time::unscaledDeltaTime() / fadeSeconds : 1;
    // With a 0.25 s fade, a 0.05 s frame takes off 0.2. A fade time of zero or less hides the
    // stick in one step.
    visibility_ = std::max(visibility_ - step, 0.0f);
  }
  Place(imgBase, base_, radius * 2, baseAlpha * visibility_);
  Place(imgKnob, knob_, radius * KnobToBase * 2, knobAlpha * visibility_);
}

// A disabled view gets no LateUpdate to finish the fade, so both images are hidden here.
void JoystickView::OnDisable() {
  visibility_ = 0;
  Place(imgBase, base_, radius * 2, 0);
  Place(imgKnob, knob_, radius * KnobToBase * 2, 0);
}

void JoystickView::Place(engine::Image* image, engine::Vec2 canvasPoint, float size, float alpha) const {
  if (!image) return;
  image->entity().SetActive(alpha > 0);
  engine::RectTransform& rect = engine::RectTransform::Of(image->entity());
  // Both anchors sit on the parent's (0, 0) corner, so the canvas point can be used as the
  // position unchanged.
  rect.SetAnchors({0, 0}, {0, 0});
  rect.pivot = {0.5f, 0.5f};
  rect.anchoredPosition = canvasPoint;
  rect.sizeDelta = {size, size};
  image->color.a = alpha;
}

}  // namespace swarmbreak
