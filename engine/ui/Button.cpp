/*
 * Turns pointer events into a tint, a scale punch and clicks. OnPointerDown starts a press, OnDrag
 * keeps track of whether the finger is still over the rectangle, and OnPointerUp or
 * OnPointerCancel ends it; SubtreeTint reads that state. Punch remembers the resting scale so that
 * a new press or OnDisable can put it back.
 */
#include "engine/ui/Button.h"

#include "engine/core/Entity.h"
#include "engine/templates/FieldCodec.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Button::Fields(FieldList<Button>& f) {
  f.Field("interactable", &Button::interactable).Field("pressedTint", &Button::pressedTint);
  f.Field("disabledTint", &Button::disabledTint).Field("punch", &Button::punch);
  f.Field("punchDuration", &Button::punchDuration);
}

void Button::Click() {
  // A handler may change the list (rewire this button), so run a copy.
  const std::vector<ClickHandler> handlers = handlers_;
  // A handler taken off the list by an earlier one still runs this time. Empty ones are skipped,
  // as calling an empty std::function throws.
  for (const ClickHandler& handler : handlers)
    if (handler) handler();
}

Color Button::SubtreeTint() const {
  if (!interactable) return disabledTint;
  return pressed_ && fingerOver_ ? pressedTint : Color::White();
}

void Button::OnDrag(const PointerEvent& event) {
  const RectTransform* rect = rectTransform();
  fingerOver_ = rect && rect->canvasRect().Contains(event.canvasPosition);
}

void Button::OnPointerDown(const PointerEvent&) {
  if (!interactable) return;
  pressed_ = true;
  fingerOver_ = true;
  Punch();
}

void Button::OnPointerUp(const PointerEvent&, bool over) {
  const bool wasPressed = pressed_;
  pressed_ = false;
  // Checked again here, since the button may have been switched off while held.
  if (wasPressed && over && interactable) Click();
}

void Button::OnPointerCancel() { pressed_ = false; }

void Button::OnDisable() {
  pressed_ = false;
  if (punching_) {
    // Kill is not asked to complete the tween, so the scale is put back by hand.
    Tweens::Kill(entity());
    transform().SetLocalScale(restScale_);
    punching_ = false;
  }
}

void Button::Punch() {
  if (punch <= 0 || punchDuration <= 0) return;
  // A second press during a punch starts again from the resting size, so the
  // button never drifts away from it.
  if (punching_) {
    Tweens::Kill(entity());
    transform().SetLocalScale(restScale_);
  }
  // Read only after the reset above, or a half-swung scale would be taken as the resting one.
  restScale_ = transform().localScale();
  punching_ = true;
  Tweens::PunchScale(transform(), Vec3(punch, punch, 0), punchDuration, 6, 0.5f)
      .SetUpdate(true)
      .OnComplete([this] { punching_ = false; });
}

}  // namespace engine
