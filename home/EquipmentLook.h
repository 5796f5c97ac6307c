#pragma once
#include <string>

#include "engine/core/Vector.h"
#include "progression/UserEquipment.h"

namespace swarmbreak {

// How an owned item is drawn: its icon at its rarity, the rarity's frame,
// colour and name, and the item's name.
struct EquipmentLook {
  std::string icon;
  std::string frame;
  std::string title;
  std::string rarityTitle;
  engine::Color color = engine::Color::White();

  static EquipmentLook Of(const UserEquipment& item);
};

}  // namespace swarmbreak
