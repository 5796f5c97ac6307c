/*
 * Computes equipment stats, enchant costs, refunds and prices, and keeps a shared cache of the
 * owned items that can merge. The formulas depend on their arguments alone. The cache is rebuilt
 * only when CheckMergeable finds IsInventoryChanged set, so code that changes the bag has to set
 * that flag.
 */
#include "progression/ItemHelper.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "progression/GameData.h"
#include "progression/GameExtends.h"

namespace swarmbreak {
namespace {
// Halves go to the even neighbour, as everywhere a stat becomes whole.
int RoundedStat(float value) { return static_cast<int>(std::nearbyint(value)); }

// Caps at the largest int instead of wrapping: level 3,000,000 would cost 3,000,000,000 gold and
// gives 2,147,483,647.
int SaturatingProduct(int64_t product) {
  return static_cast<int>(std::min<int64_t>(product, std::numeric_limits<int>::max()));
}

constexpr Rarity kHighestMergeable = Rarity::Rare;
}  // namespace

// Base 10 with factor 1.5 at level 3 gives 15 + 3.5 × 2 = 22.
int ItemHelper::CalculateStat(int baseStat, float rarityK, int level, ItemType) {
  if (baseStat == 0) return 0;
  return RoundedStat(static_cast<float>(baseStat) * rarityK + (rarityK + 2) * static_cast<float>(level - 1));
}

int ItemHelper::CalculateEnchantRequireGold(int nextLevel, ItemType) { return SaturatingProduct(int64_t{nextLevel} * 1000); }

// The integer division raises the cost in steps of five levels: level 4 needs 1, level 5 needs 3
// and level 12 needs 6.
int ItemHelper::CalculateEnchantRequireDesign(int nextLevel, ItemType) { return std::max(3 * (nextLevel / 5), 1); }

ResourceEnchant ItemHelper::DownLevelEnchant(int curLevel, ItemType type) {
  return {CalculateEnchantRequireGold(curLevel, type), CalculateEnchantRequireDesign(curLevel, type)};
}

ResourceEnchant ItemHelper::DownAllLevelEnchant(int curLevel, ItemType type) {
  ResourceEnchant total;
  // Stops at 2 because level 1 costs nothing; from level 3 the total is 5000 gold and 2 designs.
  for (int level = curLevel; level >= 2; --level) {
    const ResourceEnchant step = DownLevelEnchant(level, type);
    total.gold = SaturatingProduct(int64_t{total.gold} + step.gold);
    total.countDesign = SaturatingProduct(int64_t{total.countDesign} + step.countDesign);
  }
  return total;
}

// The price triples with each rarity step: a base of 100 at rarity value 2 gives 900.
std::int64_t ItemHelper::CalculatePriceEquipment(int basePrice, Rarity rarity) {
  const float factor = std::pow(3.0f, static_cast<float>(static_cast<int>(rarity)));
  return static_cast<std::int64_t>(std::nearbyint(factor * static_cast<float>(basePrice)));
}

void ItemHelper::UpdateMergeable(const EquipmentList& owned) {
  std::map<std::string, EquipmentList> groups;
  for (const auto& item : owned)
    if (item->rarity <= kHighestMergeable) groups[GameExtends::GetKey(*item)].push_back(item);
  // Merging takes three copies, so smaller groups are dropped.
  std::erase_if(groups, [](const auto& group) { return group.second.size() <= 2; });
  dictMergeableGroup = std::move(groups);
}

bool ItemHelper::CheckMergeable(const UserEquipment& item) {
  GameData* data = GameData::Instance();
  return CheckMergeable(item, data && data->playerData ? data->playerData->saveData.ListEquipments() : EquipmentList{});
}

bool ItemHelper::CheckMergeable(const UserEquipment& item, const EquipmentList& owned) {
  // While the flag is clear, `owned` is ignored and the existing groups answer.
  if (IsInventoryChanged) {
    UpdateMergeable(owned);
    IsInventoryChanged = false;
  }
  // Compares addresses, not contents, so a display copy of an owned item does not count as a
  // member.
  for (const auto& [key, group] : dictMergeableGroup)
    if (std::any_of(group.begin(), group.end(), [&](const auto& member) { return member.get() == &item; }))
      return true;
  return false;
}

}  // namespace swarmbreak
