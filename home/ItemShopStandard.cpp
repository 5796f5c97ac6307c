/*
 * Shows one currency exchange as a shop row and carries it out on a tap. Init stores the record
 * and fills the row, Refresh greys the button by the player's funds, and OnClick buys and then
 * refreshes.
 */
#include "home/ItemShopStandard.h"

#include "common/Extensions.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "home/ClickSound.h"
#include "home/ShopLookup.h"
#include "store/StandardExchange.h"

namespace swarmbreak {

void ItemShopStandard::Fields(engine::FieldList<ItemShopStandard>& f) {
  f.Include<ShopRow>();
  f.Field("tmpProductValue", &ItemShopStandard::tmpProductValue).Field("tmpPrice", &ItemShopStandard::tmpPrice);
  f.Field("iconProduct", &ItemShopStandard::iconProduct).Field("iconPrice", &ItemShopStandard::iconPrice);
}

// The record is kept by pointer and read again on each click, so it must outlive the row.
void ItemShopStandard::Init(const ItemStandardData& record) {
  itemData = &record;
  shop::SetText(tmpProductValue, Extensions::ToShortString(record.productValue));
  shop::SetText(tmpPrice, Extensions::ToShortString(record.priceValue));
  if (iconProduct) iconProduct->sprite = record.icon.empty() ? shop::CurrencyIcon(record.currencyProduct) : record.icon;
  if (iconPrice) iconPrice->sprite = shop::CurrencyIcon(record.currencyPrice);
  ShowRow(record.gradeLevel);
  Refresh();
}

void ItemShopStandard::Refresh() {
  if (btn && itemData) btn->interactable = shop::CanAfford(itemData->currencyPrice, itemData->priceValue);
}

void ItemShopStandard::OnClick() {
  PlayClickSound();
  PlayerData* player = shop::Player();
  if (player && itemData) BuyStandardExchange(*player, *itemData);
  // Paying can put the next exchange out of reach: 150 owned at a price of 100 leaves 50, so the
  // button greys.
  Refresh();
}

}  // namespace swarmbreak
