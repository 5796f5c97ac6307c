/*
 * Finds the parts of a tab button once in Awake and later restyles them from a ButtonToggle. Parts
 * that were not found are skipped.
 */
#include "shell/ButtonZoom.h"

#include "engine/core/Entity.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace swarmbreak {

void ButtonZoom::Fields(engine::FieldList<ButtonZoom>& f) { f.Include<engine::Button>(); }

void ButtonZoom::Awake() {
  _image = entity().GetComponent<engine::Image>();
  const auto& children = transform().children();
  if (!children.empty()) tfIcon = children.front()->GetComponent<engine::RectTransform>();
  // The argument true includes inactive children, so a label hidden at start is still found.
  tmpContent = entity().GetComponentInChildren<engine::Label>(true);
}

void ButtonZoom::ChangeButtonContent(const ButtonToggle& look) {
  if (_image) _image->sprite = look.spr;
  // Both sides must be above zero: 40 by 0 keeps the present icon size.
  if (look.iconWidth > 0 && look.iconHeight > 0 && tfIcon) tfIcon->sizeDelta = {look.iconWidth, look.iconHeight};
  if (look.colorText != engine::Color{0, 0, 0, 0} && tmpContent) tmpContent->color = look.colorText;
}

void ButtonZoom::SetSize(engine::Vec2 size) { engine::RectTransform::Of(entity()).sizeDelta = size; }

}  // namespace swarmbreak
