/*
 * Maps an equipment slot to the currency that enchants it, and builds the key ItemHelper groups
 * mergeable copies by.
 */
#include "progression/GameExtends.h"

#include "progression/UserEquipment.h"

namespace swarmbreak {

Currency GameExtends::ToCurrency(ItemType design) {
  switch (design) {
    case ItemType::WEAPON: return Currency::DESIGN_WEAPON;
    case ItemType::GLOVES: return Currency::DESIGN_GLOVES;
    case ItemType::HELMET: return Currency::DESIGN_HELMET;
    case ItemType::ARMOR: return Currency::DESIGN_ARMOR;
    case ItemType::BOOTS: return Currency::DESIGN_BOOTS;
    case ItemType::BELT: return Currency::DESIGN_BELT;
    default: return Currency::NONE;
  }
}

// Level plays no part in the key, so copies enchanted to different levels still fall into one
// group.
std::string GameExtends::GetKey(const UserEquipment& item) { return item.itemId + std::string(ToString(item.rarity)); }

}  // namespace swarmbreak
