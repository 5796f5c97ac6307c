#pragma once
#include "engine/templates/FieldList.h"
#include "engine/ui/Button.h"
#include "shell/ButtonToggle.h"

namespace engine {
class Image;
class Label;
class RectTransform;
}  // namespace engine

namespace swarmbreak {

// A tab of a zooming tab bar: a button whose face, icon size and label colour
// follow the look it is given.
class ButtonZoom : public engine::Button {
 public:
  static void Fields(engine::FieldList<ButtonZoom>& f);

  void Awake() override;

  void ChangeButtonContent(const ButtonToggle& look);
  void SetSize(engine::Vec2 size);

  engine::Image* _image = nullptr;
  engine::RectTransform* tfIcon = nullptr;  // the first child, holding the icon
  engine::Label* tmpContent = nullptr;
  int index = 0;
};

}  // namespace swarmbreak
