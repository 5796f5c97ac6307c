/*
 * Turns pointer positions into a value from 0 to 1 and, in the layout pass, turns that value into
 * the handle's anchors and the image's fill. Presses and drags go through SetValue, so listeners
 * hear of them; ArrangeChildren clamps the authored value silently.
 */
#include "engine/ui/Slider.h"

#include "engine/templates/FieldCodec.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {
void Slider::Fields(FieldList<Slider>& f) {
  f.Field("interactable", &Slider::interactable).Field("handle", &Slider::handle).Field("fill", &Slider::fill);
  f.Field("value", &Slider::value_);
}

void Slider::SetValue(float value) {
  const float before = value_;
  SetValueWithoutNotify(value);
  // Compared after clamping: at 1, setting 1.5 calls nobody.
  if (value_ == before) return;
  // A copy, so listeners may add or remove listeners during the calls.
  const std::vector<ValueChanged> listeners = listeners_;
  for (const ValueChanged& listener : listeners)
    if (listener) listener(value_);
}

void Slider::SetValueWithoutNotify(float value) { value_ = Clamp01(value); }

void Slider::ArrangeChildren() {
  value_ = Clamp01(value_);  // as authored
  if (handle) {
    handle->SetAnchors({value_, 0}, {value_, 1});
    handle->anchoredPosition.x = 0;
  }
  if (fill) fill->fillAmount = value_;
}

Color Slider::SubtreeTint() const { return interactable ? Color::White() : Color{0.55f, 0.55f, 0.55f, 0.75f}; }

void Slider::FollowPointer(const PointerEvent& event) {
  const RectTransform* rect = rectTransform();
  if (!interactable || !rect || rect->rect().width <= 0) return;
  const Vec2 local = rect->CanvasToLocal(event.canvasPosition);
  // With x -100 and width 200, local x 50 gives 0.75.
  SetValue((local.x - rect->rect().x) / rect->rect().width);
}

}  // namespace engine
