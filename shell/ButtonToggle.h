#pragma once
#include <string>

#include "engine/core/Vector.h"
#include "engine/templates/FieldList.h"

namespace swarmbreak {

// One look of a tab button: its face, its label colour, its size and its
// icon's size, in interface units. An all-zero colour or a zero icon size
// leaves that part as it is.
struct ButtonToggle {
  std::string spr;
  engine::Color colorText{0, 0, 0, 0};
  float btnWidth = 0;
  float btnHeight = 0;
  float iconWidth = 0;
  float iconHeight = 0;

  engine::Vec2 Size() const { return {btnWidth, btnHeight}; }

  static void Fields(engine::FieldList<ButtonToggle>& f) {
    f.Field("spr", &ButtonToggle::spr)
        .Field("colorText", &ButtonToggle::colorText)
        .Field("btnWidth", &ButtonToggle::btnWidth)
        .Field("btnHeight", &ButtonToggle::btnHeight)
        .Field("iconWidth", &ButtonToggle::iconWidth)
        .Field("iconHeight", &ButtonToggle::iconHeight);
  }
};

}  // namespace swarmbreak
