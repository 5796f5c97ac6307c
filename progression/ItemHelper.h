#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/ItemEnums.h"
#include "progression/ResourceEnchant.h"
#include "progression/UserEquipment.h"

namespace swarmbreak {

// The equipment formulas: stats by rarity and enchant level, what enchanting
// costs and gives back, prices, and which owned items can merge. The slot
// argument of the enchant formulas is there for slots that may one day cost
// differently; today every slot costs the same.
class ItemHelper {
 public:
  using EquipmentList = std::vector<std::shared_ptr<UserEquipment>>;

  // 0 for a stat the item does not have; otherwise base × k + (k + 2) per
  // level above the first, rounded.
  static int CalculateStat(int baseStat, float rarityK, int level, ItemType type = ItemType::NONE);
  static int CalculateEnchantRequireGold(int nextLevel, ItemType type = ItemType::NONE);
  static int CalculateEnchantRequireDesign(int nextLevel, ItemType type = ItemType::NONE);
  // What reaching `curLevel` from the level below cost.
  static ResourceEnchant DownLevelEnchant(int curLevel, ItemType type = ItemType::NONE);
  // Everything spent raising an item from level 1 to `curLevel`.
  static ResourceEnchant DownAllLevelEnchant(int curLevel, ItemType type = ItemType::NONE);
  static std::int64_t CalculatePriceEquipment(int basePrice, Rarity rarity);

  // Groups three or more copies (same item, same rarity, Rare or lower) of
  // the owned items, worn ones first, under their GetKey.
  static void UpdateMergeable(const EquipmentList& owned);
  // Whether the item is in a group, rebuilding the groups from the player's
  // items first when the bag changed since they were built.
  static bool CheckMergeable(const UserEquipment& item);
  static bool CheckMergeable(const UserEquipment& item, const EquipmentList& owned);

  static inline std::map<std::string, EquipmentList> dictMergeableGroup;
  static inline bool IsInventoryChanged = true;
};

}  // namespace swarmbreak
