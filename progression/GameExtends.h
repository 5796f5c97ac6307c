#pragma once
#include <string>

#include "common/ItemEnums.h"

namespace swarmbreak {

class UserEquipment;

// Small mappings between the profile's items and their currencies and groups.
class GameExtends {
 public:
  // The design material that enchants items of a slot; NONE for no slot.
  static Currency ToCurrency(ItemType design);
  // The item's record id followed by its rarity's name: equal keys are copies
  // that may merge.
  static std::string GetKey(const UserEquipment& item);
};

}  // namespace swarmbreak
