#include "autoplay/AutoOutfitter.h"

#include "progression/EquipmentMerge.h"
#include "progression/EquipmentSystem.h"
#include "progression/GameData.h"
#include "progression/ItemHelper.h"

namespace swarmbreak {
namespace {
// Attack and hit points the item gives as it is; a point of attack weighs as
// much as ten hit points, about what the hero's base stats are worth.
float Strength(const UserEquipment& item, const ItemsStaticData& items, const RaritiesStaticData& rarities) {
  const auto* record = dynamic_cast<const EquipmentData*>(items.Find(item.itemId));
  const RarityData* tier = rarities.GetData(item.rarity);
  if (!record || !tier) return -1;
  return 10.0f * ItemHelper::CalculateStat(record->atkBase, tier->rarityK, item.enchantLevel) +
         ItemHelper::CalculateStat(record->hpBase, tier->rarityK, item.enchantLevel);
}

constexpr ItemType kSlots[] = {ItemType::WEAPON, ItemType::GLOVES, ItemType::HELMET,
                               ItemType::ARMOR,  ItemType::BOOTS,  ItemType::BELT};
}  // namespace

void AutoOutfitter::Outfit(PlayerData& player, EquipmentSystem& equipment, const ItemsStaticData& items,
                           const RaritiesStaticData& rarities) {
  auto strength = [&](const UserEquipment& item) { return Strength(item, items, rarities); };
  PlayerSaveData& save = player.saveData;
  // Merged first: a copy raised a tier may be the strongest of its slot.
  EquipmentMerge(save, equipment, rarities).AutoMerge();
  for (ItemType slot : kSlots) {
    std::shared_ptr<UserEquipment> best = save.GetEquipInSlot(slot);
    float bestStrength = best ? strength(*best) : -1;
    for (const auto& item : save.ListAcquired)
      if (save.SlotOf(*item) == slot && strength(*item) > bestStrength) {
        best = item;
        bestStrength = strength(*item);
      }
    if (best && !save.IsEquipped(*best)) player.Equip(best);
  }
  // The weapon first: attack is what ends runs sooner.
  for (ItemType slot : kSlots)
    if (auto worn = save.GetEquipInSlot(slot); worn && equipment.CanEnchant(*worn))
      equipment.EnchantEquipment(*worn, true);
}

}  // namespace swarmbreak
