/*
 * Looks up sprite names and star counts in the static catalogue, which is fetched anew through
 * Content on each call. Missing game data or a missing record gives an empty name or zero stars,
 * so callers need no checks of their own.
 */
#include "home/ItemLook.h"

#include "progression/GameData.h"

namespace swarmbreak {
namespace {
const StaticData* Content() {
  GameData* data = GameData::Instance();
  return data ? data->staticData.get() : nullptr;
}
}  // namespace

std::string ItemLook::Icon(const ItemBagData* record, Rarity rarity) {
  if (!record || record->spriteIcons.empty()) return {};
  const size_t index = static_cast<size_t>(rarity);
  // The rarity's numeric value picks the icon. With two icons, a value of 1 takes the second,
  // while a value of 3 is out of range and takes the first; the empty list was ruled out above.
  return record->spriteIcons[index < record->spriteIcons.size() ? index : 0];
}

std::string ItemLook::Frame(Rarity rarity) {
  const StaticData* content = Content();
  const RarityData* tier = content ? content->GetRarity(rarity) : nullptr;
  return tier ? tier->border : std::string();
}

std::string ItemLook::Badge(Rarity rarity) {
  const StaticData* content = Content();
  const RarityData* tier = content ? content->GetRarity(rarity) : nullptr;
  return tier ? tier->borderEquipmentInfo : std::string();
}

int ItemLook::Stars(Rarity rarity) {
  const StaticData* content = Content();
  const RarityData* tier = content ? content->GetRarity(rarity) : nullptr;
  return tier ? tier->upgradeLevel : 0;
}

std::string ItemLook::SlotIcon(ItemType slot) {
  const StaticData* content = Content();
  const SlotData* record = content ? content->GetSlot(slot) : nullptr;
  return record ? record->icon : std::string();
}

}  // namespace swarmbreak
