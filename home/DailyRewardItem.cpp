/*
 * Shows one offer as a row and passes a click on its button to the purchase callback. Awake
 * attaches the click handler and SetupOffer stores the index that the handler sends.
 */
#include "home/DailyRewardItem.h"

#include "common/EnumText.h"
#include "engine/i18n/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "home/ClickSound.h"
#include "store/OfferItem.h"

namespace swarmbreak {

void DailyRewardItem::Fields(engine::FieldList<DailyRewardItem>& f) {
  f.Field("txtItemName", &DailyRewardItem::txtItemName).Field("txtPrice", &DailyRewardItem::txtPrice);
  f.Field("imgRarity", &DailyRewardItem::imgRarity).Field("btnBuy", &DailyRewardItem::btnBuy);
}

void DailyRewardItem::Awake() {
  if (btnBuy)
    btnBuy->AddListener([this] {
      PlayClickSound();
      // Both members are read at the click, so they may be set after Awake; without a callback the
      // click just sounds.
      if (purchase) purchase(rewardIndex);
    });
}

void DailyRewardItem::SetupOffer(const OfferItem& offer, int index) {
  rewardIndex = index;
  if (txtItemName) txtItemName->SetText(engine::Localization::Text(offer.itemName));
  if (txtPrice) txtPrice->SetText(PriceText(offer));
  // An offer without a picture leaves the current sprite.
  if (imgRarity && !offer.itemImage.empty()) imgRarity->sprite = offer.itemImage;
}

std::string DailyRewardItem::PriceText(const OfferItem& offer) {
  return std::to_string(offer.priceValue) + " " + std::string(ToString(offer.priceCurrency));
}

}  // namespace swarmbreak
