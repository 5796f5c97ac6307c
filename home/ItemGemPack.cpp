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
  f.Field("SpriteBGs", &ItemGemPack::SpriteBGs).Field("tmpTitle", &ItemGemPack::tmpTitle);
  f.Field("tmpGemCount", &ItemGemPack::tmpGemCount).Field("imgIcon", &ItemGemPack::imgIcon);
  f.Field("imgBG", &ItemGemPack::imgBG).Field("tmpContent", &ItemGemPack::tmpContent);
  f.Field("btn", &ItemGemPack::btn);
}

void ItemGemPack::Init(const ItemIapGemData& record) {
  itemData = &record;
  const size_t grade = static_cast<size_t>(std::max(record.gradeLevel, 0));
  if (imgBG && !SpriteBGs.empty()) imgBG->sprite = SpriteBGs[std::min(grade, SpriteBGs.size() - 1)];
  shop::SetText(tmpTitle, engine::Localization::Text(record.title));
  shop::SetText(tmpGemCount, Extensions::ToShortString(record.gem));
  if (imgIcon) imgIcon->sprite = record.spr;
  ShowPrice();
  if (btn && !wired_) btn->AddListener([this] { OnClick(); });
  wired_ = true;
}

void ItemGemPack::ShowPrice() {
  const InAppPurchases* store = InAppPurchases::Instance();
  const std::string price = store && itemData ? store->PriceOf(itemData->productId) : std::string();
  shop::SetText(tmpContent, std::string(CONTENT) + (price.empty() ? "..." : price + "$"));
  if (btn) btn->interactable = store != nullptr;
}

void ItemGemPack::OnClick() {
  PlayClickSound();
  InAppPurchases* store = InAppPurchases::Instance();
  if (!itemData || !store || !store->Buy(itemData->productId))
    if (AlertPanel* alert = AlertPanel::Instance()) alert->ShowNotice(engine::Localization::Text("Shop/BuyFail"), nullptr);
}

}  // namespace swarmbreak
