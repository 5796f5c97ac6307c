/*
 * Shows one offer and sells it on a tap. Init takes ownership of the offer, looks up its texts and
 * icons in the catalogue and connects the button. OnClick hands the offer to BuyShopItem and keeps
 * it, so Refresh alone decides whether it can be tapped again.
 */
#include "home/ItemShopUI.h"

#include "engine/i18n/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "home/ClickSound.h"
#include "home/GroupPriceUI.h"
#include "home/ItemLook.h"
#include "home/ShopLookup.h"
#include "progression/ShopCurrencyItem.h"
#include "store/BlackMarketSale.h"

namespace swarmbreak {

void ItemShopUI::Fields(engine::FieldList<ItemShopUI>& f) {
  f.Field("tmpTitle", &ItemShopUI::tmpTitle).Field("imgIcon", &ItemShopUI::imgIcon);
  f.Field("imgBG", &ItemShopUI::imgBG).Field("groupPriceUI", &ItemShopUI::groupPriceUI);
  f.Field("btn", &ItemShopUI::btn);
}

void ItemShopUI::Init(std::unique_ptr<ShopItem> offer) {
  shopItem = std::move(offer);
  const StaticData* catalogue = shop::Catalogue();
  if (!shopItem || !catalogue) return;
  // A currency offer is recognised by its dynamic type; everything else is treated as a bag item
  // and found by its itemId.
  if (const auto* design = dynamic_cast<const ShopCurrencyItem*>(shopItem.get())) {
    const CurrencyData* currency = catalogue->currenciesData.GetData(design->sellCurrency);
    std::string title = currency ? engine::Localization::Text(currency->title) : std::string();
    // A single unit shows the bare title; a sellValue of 5 adds " x5" to it.
    if (design->sellValue > 1) title += std::string(SLASH) + std::to_string(design->sellValue);
    shop::SetText(tmpTitle, title);
    if (imgIcon && currency) imgIcon->sprite = currency->icon;
  } else {
    const ItemBagData* item = catalogue->items.Find(shopItem->itemId);
    shop::SetText(tmpTitle, item ? engine::Localization::Text(item->title) : std::string());
    if (imgIcon) imgIcon->sprite = ItemLook::Icon(item, shopItem->rarity);
  }
  if (const RarityData* rarity = catalogue->raritiesData.GetData(shopItem->rarity); rarity && imgBG)
    imgBG->color = rarity->color;
  if (groupPriceUI) groupPriceUI->Init(shopItem->priceCurrency, shopItem->priceValue);
  // Init may run again for a new offer. The listener is added once and reads shopItem at click
  // time, so it serves the new one as well.
  if (btn && !wired_) btn->AddListener([this] { OnClick(); });
  wired_ = true;
  Refresh();
}

void ItemShopUI::Refresh() {
  if (btn && shopItem) btn->interactable = shop::CanAfford(shopItem->priceCurrency, shopItem->priceValue);
}

void ItemShopUI::OnClick() {
  PlayClickSound();
  PlayerData* player = shop::Player();
  const StaticData* catalogue = shop::Catalogue();
  if (player && catalogue && shopItem) BuyShopItem(player->saveData, catalogue->items, *shopItem);
  Refresh();
}

}  // namespace swarmbreak
