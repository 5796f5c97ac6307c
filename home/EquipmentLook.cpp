/*
 * Resolves an owned item into the strings and colour to draw it by two independent catalogue
 * lookups; whatever is not found keeps its default, empty text or white.
 */
#include "home/EquipmentLook.h"

#include "engine/i18n/Localization.h"
#include "home/ShopLookup.h"

namespace swarmbreak {

EquipmentLook EquipmentLook::Of(const UserEquipment& item) {
  EquipmentLook look;
  const StaticData* catalogue = shop::Catalogue();
  if (!catalogue) return look;
  if (const ItemBagData* record = catalogue->items.GetData(item.itemId)) {
    const size_t tier = static_cast<size_t>(item.rarity);
    // A tier past the end falls back to the first icon: with three icons, tier 4 draws icon 0.
    if (!record->spriteIcons.empty())
      look.icon = record->spriteIcons[tier < record->spriteIcons.size() ? tier : 0];
    look.title = engine::Localization::Text(record->title);
  }
  if (const RarityData* rarity = catalogue->raritiesData.GetData(item.rarity)) {
    look.frame = rarity->border;
    look.rarityTitle = engine::Localization::Text(rarity->title);
    look.color = rarity->color;
  }
  return look;
}

}  // namespace swarmbreak
