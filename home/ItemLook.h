#pragma once
#include <string>

#include "common/ItemEnums.h"

namespace swarmbreak {

struct ItemBagData;

// Which sprites show an item: its icon at a rarity, the rarity's frame and
// badge, its stars, the slot's symbol. Empty names where the catalogue lacks
// the record.
class ItemLook {
 public:
  // The icon of the rarity, or the first icon when the record has none for it.
  static std::string Icon(const ItemBagData* record, Rarity rarity);
  static std::string Frame(Rarity rarity);
  static std::string Badge(Rarity rarity);
  static int Stars(Rarity rarity);
  static std::string SlotIcon(ItemType slot);
};

}  // namespace swarmbreak
