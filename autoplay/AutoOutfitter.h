#pragma once

namespace swarmbreak {

class EquipmentSystem;
class ItemsStaticData;
class PlayerData;
class RaritiesStaticData;

// What the autoplay does in the bag before each run, as a player who uses it
// would: auto merges every three copies it owns, wears the strongest item it
// owns in each slot, then enchants the worn items while gold and design
// pieces pay for it.
class AutoOutfitter {
 public:
  static void Outfit(PlayerData& player, EquipmentSystem& equipment, const ItemsStaticData& items,
                     const RaritiesStaticData& rarities);
};

}  // namespace swarmbreak
