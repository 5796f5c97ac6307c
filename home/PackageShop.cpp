/*
 * Shows one package offer and sells it, for a currency or through the store. Init ties the row to
 * a record, and Refresh and ShowPrice bring it up to date from the player's save and the store. A
 * currency purchase is over within the tap. A store purchase only starts there: isWaiting stays
 * set until the store calls PurchaseSuccess or PurchaseFail. Both kinds of success end in
 * Complete.
 */
#include "home/PackageShop.h"

#include "common/EnumText.h"
#include "common/Extensions.h"
#include "engine/core/Log.h"
#include "engine/i18n/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "home/ClickSound.h"
#include "home/ShopLookup.h"
#include "progression/EquipmentData.h"
#include "shell/AlertPanel.h"
#include "store/InAppPurchases.h"
#include "store/PackageSale.h"

namespace swarmbreak {
namespace {

// "1,000 Gold + 50 Gems + 2 Sword" from the package's entries.
std::string PackageContentsText(const PackageShopData& record) {
  std::string text;
  const auto add = [&text](const std::string& part) { text += (text.empty() ? "" : "\n") + part; };
  const StaticData* catalogue = shop::Catalogue();
  // Each entry gets a line of its own. A currency without a record is named by its enum text
  // instead of a title.
  for (const CurrencyRewardItem& item : record.packItems) {
    const CurrencyData* currency = catalogue ? catalogue->currenciesData.GetData(item.currency) : nullptr;
    add(Extensions::ToShortString(item.number) + " " +
        (currency ? engine::Localization::Text(currency->title) : std::string(ToString(item.currency))));
  }
  // A count of 2 reads "2 x Sword", a single one just "Sword". Entries that point to no equipment
  // are left out.
  for (const EquipmentRewardItem& entry : record.packEquipments)
    if (entry.equipmentData.data)
      add((entry.count > 1 ? std::to_string(entry.count) + " x " : std::string()) +
          engine::Localization::Text(entry.equipmentData.data->title));
  return text;
}

}  // namespace

void PackageShop::Fields(engine::FieldList<PackageShop>& f) {
  f.Field("tmpTitle", &PackageShop::tmpTitle).Field("tmpContents", &PackageShop::tmpContents);
  f.Field("tmpPrice", &PackageShop::tmpPrice).Field("imgIcon", &PackageShop::imgIcon);
  f.Field("iconPrice", &PackageShop::iconPrice).Field("goOneTime", &PackageShop::goOneTime);
  f.Field("btn", &PackageShop::btn).Field("countBuy", &PackageShop::countBuy, 1, PackageSale::kMostAtOnce);
}

// Has no effect before Init, as Refresh returns while there is no record.
void PackageShop::OnEnable() { Refresh(); }

// The store was handed this row as the receiver in Buy, so it must drop the pointer before the row
// is gone.
void PackageShop::OnDestroy() {
  if (InAppPurchases* store = InAppPurchases::Instance()) store->Forget(this);
}

void PackageShop::Init(const PackageShopData& record) {
  // Only the address is kept, so the record must outlive the row.
  itemData = &record;
  shop::SetText(tmpTitle, engine::Localization::Text(record.title));
  shop::SetText(tmpContents, PackageContentsText(record));
  if (imgIcon) imgIcon->sprite = record.icon;
  if (goOneTime) goOneTime->SetActive(record.isOneTimePurchase);
  if (iconPrice) {
    iconPrice->entity().SetActive(!record.isIapPackage);
    iconPrice->sprite = shop::CurrencyIcon(record.priceData.currency);
  }
  // Init may run again with another record; a second listener would make one tap buy twice. The
  // lambda reads countBuy at the tap, not now.
  if (btn && !wired_) btn->AddListener([this] { OnClickBuy(countBuy); });
  wired_ = true;
  Refresh();
}

void PackageShop::Refresh() {
  GameData* data = GameData::Instance();
  if (!itemData || !data || !data->playerData || !data->store) return;
  if (itemData->isOneTimePurchase) {
    const bool bought = PackageSale(data->playerData->saveData, *data->store).IsBought(*itemData);
    if (bought && entity().activeSelf()) engine::Log::Info("Deactive Purchased Package");
    entity().SetActive(!bought);
  }
  ShowPrice();
}

void PackageShop::ShowPrice() {
  if (!itemData) return;
  if (itemData->isIapPackage) {
    const InAppPurchases* store = InAppPurchases::Instance();
    const std::string price = store ? store->PriceOf(itemData->productId) : std::string();
    // Dots stand in until the store knows a price.
    shop::SetText(tmpPrice, price.empty() ? "..." : price + "$");
    if (btn) btn->interactable = store && !isWaiting && !store->IsBuying(itemData->productId);
    return;
  }
  // Price and affordability both use the total: 3 packages at 50 show 150 and need 150.
  shop::SetText(tmpPrice, Extensions::ToShortString(itemData->priceData.number * countBuy));
  if (btn) btn->interactable = shop::CanAfford(itemData->priceData.currency, itemData->priceData.number * countBuy);
}

void PackageShop::OnClickBuy(int count) {
  PlayClickSound();
  GameData* data = GameData::Instance();
  if (!itemData || isWaiting || !data || !data->playerData || !data->store) return;
  PackageSale sale(data->playerData->saveData, *data->store);
  // Checked again at the tap, since the row may not have been refreshed since the package was
  // bought.
  if (sale.IsHidden(*itemData)) return;
  if (itemData->isIapPackage) {
    InAppPurchases* store = InAppPurchases::Instance();
    // A purchase started from this package's earlier row is still under way.
    if (store && store->IsBuying(itemData->productId)) return;
    selectedCount = 1;  // the store sells one package a purchase
    // If the store declines at once, isWaiting stays false and the player can tap again.
    if (!store || !store->Buy(itemData->productId, this)) return Tell(STR_BUY_FAIL);
    isWaiting = true;
    return ShowPrice();
  }
  switch (sale.BuyWithCurrency(*itemData, count)) {
    case PackageSale::Outcome::Bought:
      selectedCount = count;
      return Complete();
    case PackageSale::Outcome::NotEnough:
      // The notice ends with the total asked for, not the price of one package.
      return Tell(STR_NOT_ENOUGH, std::to_string(itemData->priceData.number * count));
    case PackageSale::Outcome::Refused:
      return Tell(STR_BUY_FAIL);
  }
}

// The goods are granted and saved by then; what is left is for the player's eyes.
void PackageShop::Complete() {
  // Hides a one-time package now that it is bought, and tests the price against the lowered
  // balance.
  Refresh();
  Tell(STR_BUY_SUCCESS);
}

void PackageShop::PurchaseSuccess() {
  // Cleared before Complete, whose refresh would otherwise leave the buy button greyed out.
  isWaiting = false;
  Complete();
}

void PackageShop::PurchaseFail() {
  // A failure that reaches a row with no purchase pending brings no notice.
  if (!isWaiting) return;
  isWaiting = false;
  ShowPrice();
  Tell(STR_BUY_FAIL);
}

// `more` follows the localized text directly, with no space added. Without an alert panel the
// message is dropped.
void PackageShop::Tell(std::string_view term, const std::string& more) {
  if (AlertPanel* alert = AlertPanel::Instance()) alert->ShowNotice(engine::Localization::Text(term) + more, nullptr);
}

}  // namespace swarmbreak
