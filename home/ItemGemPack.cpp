/*
 * Shows one gem pack and starts its purchase through InAppPurchases. Init keeps the pack's record,
 * which both ShowPrice and OnClick use for the product id.
 */
#include "home/ItemGemPack.h"

#include "common/Extensions.h"
#include "engine/i18n/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "home/ClickSound.h"
#include "home/ShopLookup.h"
#include "shell/AlertPanel.h"
#include "store/InAppPurchases.h"

namespace swarmbreak {

void ItemGemPack::Fields(engine::FieldList<ItemGemPack>& f) {
  f.Include<ShopRow>();
  f.Field("tmpTitle", &ItemGemPack::tmpTitle).Field("tmpGemCount", &ItemGemPack::tmpGemCount);
  f.Field("imgIcon", &ItemGemPack::imgIcon).Field("tmpContent", &ItemGemPack::tmpContent);
}

void ItemGemPack::Init(const ItemIapGemData& record) {
  // Only the address is kept, so the record must outlive this row. It is set before ShowPrice,
  // which reads it.
  itemData = &record;
  shop::SetText(tmpTitle, engine::Localization::Text(record.title));
  shop::SetText(tmpGemCount, Extensions::ToShortString(record.gem));
  if (imgIcon) imgIcon->sprite = record.spr;
  ShowRow(record.gradeLevel);
  ShowPrice();
}

void ItemGemPack::ShowPrice() {
  const InAppPurchases* store = InAppPurchases::Instance();
  const std::string price = store && itemData ? store->PriceOf(itemData->productId) : std::string();
  // A price of 4.99 reads "4.99$" under the caption; with no price known yet, or no store, dots
  // stand in for it.
  shop::SetText(tmpContent, std::string(CONTENT) + (price.empty() ? "..." : price + "$"));
  if (btn) btn->interactable = store && itemData && !store->IsBuying(itemData->productId);
}

void ItemGemPack::OnClick() {
  PlayClickSound();
  InAppPurchases* store = InAppPurchases::Instance();
  if (store && itemData && store->IsBuying(itemData->productId)) return;  // one purchase at a time
  // A missing record, a missing store and a purchase that fails to start all end in the same
  // notice.
  if (!itemData || !store || !store->Buy(itemData->productId))
    if (AlertPanel* alert = AlertPanel::Instance()) alert->ShowNotice(engine::Localization::Text("Shop/BuyFail"), nullptr);
}

}  // namespace swarmbreak
