#include "home/ItemShopStandard.h"

#include <algorithm>

#include "common/Extensions.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "home/ClickSound.h"
#include "home/ShopLookup.h"
#include "store/StandardExchange.h"

namespace swarmbreak {

void ItemShopStandard::Fields(engine::FieldList<ItemShopStandard>& f) {
  f.Field("SpriteBGs", &ItemShopStandard::SpriteBGs).Field("tmpProductValue", &ItemShopStandard::tmpProductValue);
  f.Field("tmpPrice", &ItemShopStandard::tmpPrice).Field("iconProduct", &ItemShopStandard::iconProduct);
  f.Field("imgBG", &ItemShopStandard::imgBG).Field("iconPrice", &ItemShopStandard::iconPrice);
  f.Field("btn", &ItemShopStandard::btn);
}

void ItemShopStandard::Init(const ItemStandardData& record) {
  itemData = &record;
  shop::SetText(tmpProductValue, Extensions::ToShortString(record.productValue));
  shop::SetText(tmpPrice, Extensions::ToShortString(record.priceValue));
  if (iconProduct) iconProduct->sprite = record.icon.empty() ? shop::CurrencyIcon(record.currencyProduct) : record.icon;
  if (iconPrice) iconPrice->sprite = shop::CurrencyIcon(record.currencyPrice);
  const size_t grade = static_cast<size_t>(std::max(record.gradeLevel, 0));
  if (imgBG && !SpriteBGs.empty()) imgBG->sprite = SpriteBGs[std::min(grade, SpriteBGs.size() - 1)];
  if (btn && !wired_) btn->AddListener([this] { OnClick(); });
  wired_ = true;
  Refresh();
}

void ItemShopStandard::Refresh() {
  if (btn && itemData) btn->interactable = shop::CanAfford(itemData->currencyPrice, itemData->priceValue);
}

void ItemShopStandard::OnClick() {
  PlayClickSound();
  PlayerData* player = shop::Player();
  if (player && itemData) BuyStandardExchange(*player, *itemData);
  Refresh();
}

}  // namespace swarmbreak
