/*
 * Shows one gacha box of the shop and sells it. Init takes the record, fills the widgets, connects
 * the buttons once and ends in Refresh, which sets the button states from what the player can pay.
 * A tap on a price goes through Buy, and a reward reported by the ad service comes in through
 * OnRewardCollected. Both build a short-lived GachaBoxSale over the player's data, and an opened
 * box leads to ShowResults.
 */
#include "home/ItemShopGacha.h"

#include <string>

#include "common/Extensions.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/i18n/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "home/ClickSound.h"
#include "home/GachaInfoPopup.h"
#include "home/ShopLookup.h"
#include "home/UIManagerHome.h"
#include "shell/AlertPanel.h"
#include "store/RewardedAdService.h"

namespace swarmbreak {

void ItemShopGacha::Fields(engine::FieldList<ItemShopGacha>& f) {
  f.Field("packageId", &ItemShopGacha::packageId).Field("idReward", &ItemShopGacha::idReward);
  f.Field("btn", &ItemShopGacha::btn).Field("btn2", &ItemShopGacha::btn2);
  f.Field("btnRewardVideo", &ItemShopGacha::btnRewardVideo).Field("btninfo", &ItemShopGacha::btninfo);
  f.Field("tmpTitle", &ItemShopGacha::tmpTitle).Field("tmpPrice1", &ItemShopGacha::tmpPrice1);
  f.Field("tmpContent1", &ItemShopGacha::tmpContent1).Field("tmpPrice2", &ItemShopGacha::tmpPrice2);
  f.Field("tmpContent2", &ItemShopGacha::tmpContent2).Field("iconCurrency1", &ItemShopGacha::iconCurrency1);
  f.Field("iconCurrency2", &ItemShopGacha::iconCurrency2).Field("iconChest", &ItemShopGacha::iconChest);
}

// Keeps a pointer to `record`, not a copy, so the record must outlive this component or be
// replaced by another Init.
void ItemShopGacha::Init(const ItemGachaShopData& record, std::string key) {
  itemData = &record;
  packageId = std::move(key);
  // Only these two types double as a reward id; for any other type idReward keeps the value it had
  // before.
  if (record.gachaType == GachaType::COMMON || record.gachaType == GachaType::PREMIUM)
    idReward = static_cast<int>(record.gachaType);
  shop::SetText(tmpTitle, engine::Localization::Text(record.title));
  shop::SetText(tmpPrice1, Extensions::ToShortString(record.currencyValue));
  shop::SetText(tmpContent1, engine::Localization::Text(record.content));
  if (iconCurrency1) iconCurrency1->sprite = shop::CurrencyIcon(record.currencyPrice);
  if (iconChest) iconChest->sprite = record.iconSprite;
  if (btn2) btn2->entity().SetActive(record.isSecondOption);
  if (record.isSecondOption) {
    shop::SetText(tmpPrice2, Extensions::ToShortString(record.currencyValue2));
    shop::SetText(tmpContent2, engine::Localization::Text(record.content2));
    if (iconCurrency2) iconCurrency2->sprite = shop::CurrencyIcon(record.currencyPrice2);
  }
  Wire();
  Refresh();
}

void ItemShopGacha::Wire() {
  // Init may run again with another record. Without this guard each run would add listeners, and
  // one tap would buy twice.
  if (wired_) return;
  wired_ = true;
  if (btn) btn->AddListener([this] { BuyOne(); });
  if (btn2) btn2->AddListener([this] { BuyTen(); });
  if (btninfo)
    btninfo->AddListener([this] {
      // The two price buttons get their click sound in Buy; this handler and the video's do not
      // pass through it.
      PlayClickSound();
      ShowContents();
    });
  if (btnRewardVideo)
    btnRewardVideo->AddListener([this] {
      PlayClickSound();
      if (rewardedAds_) rewardedAds_->ShowRewardedAd(idReward);
    });
  goInforGachaPanel = world().FindObjectOfType<GachaInfoPopup>(true);
  rewardedAds_ = world().FindObjectOfType<RewardedAdService>(true);
  if (!rewardedAds_) return;
  // The ref lets OnDestroy ask the world whether the service's entity still exists without
  // touching a pointer that may dangle.
  adsEntity_ = rewardedAds_->entity().ref();
  rewardedAds_->collectRewards.Add(this, [this](int id) { OnRewardCollected(id); });
}

// The service may already have gone with the scene.
void ItemShopGacha::OnDestroy() {
  // Resolve comes before the pointer is followed. While the service lives on, the removal keeps it
  // from calling into a destroyed component.
  if (rewardedAds_ && world().Resolve(adsEntity_)) rewardedAds_->collectRewards.Remove(this);
  rewardedAds_ = nullptr;
}

void ItemShopGacha::Refresh() {
  if (!itemData) return;
  if (btn) btn->interactable = shop::CanAfford(itemData->currencyPrice, itemData->currencyValue);
  if (btn2) btn2->interactable = shop::CanAfford(itemData->currencyPrice2, itemData->currencyValue2);
  GameData* data = GameData::Instance();
  // The sale is built from references, so the chain has to prove each pointer before it is
  // dereferenced; with one of them absent the video button is hidden.
  const bool free = data && data->playerData && data->store && data->clock &&
                    GachaBoxSale(*data->playerData, *data->store, *data->clock).IsFreeBoxAvailable(packageId);
  if (btnRewardVideo) btnRewardVideo->entity().SetActive(free);
}

void ItemShopGacha::Buy(GachaBoxSale::Option option) {
  PlayClickSound();
  GameData* data = GameData::Instance();
  if (!itemData || !data || !data->playerData || !data->store || !data->clock) return;
  GachaBoxSale sale(*data->playerData, *data->store, *data->clock);
  switch (sale.Buy(*itemData, option)) {
    case GachaBoxSale::Outcome::Opened:
      return ShowResults();
    case GachaBoxSale::Outcome::NotEnough:
      // Only the ten-box option explains a shortage; for one box the tap ends with the click
      // sound.
      if (option == GachaBoxSale::Option::Ten)
        if (AlertPanel* alert = AlertPanel::Instance())
          alert->ShowNotice(engine::Localization::Text(STR_NOT_ENOUGH), nullptr);
      return;
    case GachaBoxSale::Outcome::Refused:
      if (AlertPanel* alert = AlertPanel::Instance())
        alert->ShowNotice(engine::Localization::Text("Shop/BuyFail"), nullptr);
      return;
  }
}

void ItemShopGacha::OnRewardCollected(int id) {
  GameData* data = GameData::Instance();
  // The event carries just an id, so a reward meant for another box is dropped here before a sale
  // is built.
  if (id != idReward || !itemData || !data || !data->playerData || !data->store || !data->clock) return;
  GachaBoxSale sale(*data->playerData, *data->store, *data->clock);
  if (sale.TakeFreeBox(*itemData, packageId) == GachaBoxSale::Outcome::Opened) ShowResults();
  Refresh();
}

void ItemShopGacha::ShowResults() {
  Refresh();
  if (UIManagerHome* home = UIManagerHome::Instance()) home->Open(PopupType::OPEN_GACHA_EQUIPMENT, true);
}

void ItemShopGacha::ShowContents() {
  if (goInforGachaPanel && itemData) goInforGachaPanel->Open(itemData->gachaType);
}

}  // namespace swarmbreak
