/*
 * Sells one shop offer: the offer is checked first, then the balance, and only then does currency
 * move, so both refusals come before the first change to the profile.
 */
#include "store/BlackMarketSale.h"

#include "engine/core/Log.h"
#include "progression/ItemsStaticData.h"
#include "progression/PlayerSaveData.h"
#include "progression/ShopCurrencyItem.h"

namespace swarmbreak {

bool BuyShopItem(PlayerSaveData& profile, const ItemsStaticData& items, const ShopItem& offer) {
  const auto* currencyOffer = dynamic_cast<const ShopCurrencyItem*>(&offer);
  // The cast gives null for an unknown id and for a record that is not equipment, so neither is
  // paid for. A currency offer has no such record to find.
  const bool sound = offer.priceValue >= 0 &&
                     (currencyOffer ? currencyOffer->sellValue >= 0 : dynamic_cast<const EquipmentData*>(items.Find(offer.itemId)) != nullptr);
  if (!sound) {
    engine::Log::Error("Black-market offer of '" + offer.itemId + "' cannot be sold; nothing taken");
    return false;
  }
  if (profile.GetNumber(offer.priceCurrency) < offer.priceValue) {
    engine::Log::Info("Not enough money");
    return false;
  }
  profile.AddCurrency(offer.priceCurrency, -offer.priceValue);
  if (currencyOffer)
    profile.AddCurrency(currencyOffer->sellCurrency, currencyOffer->sellValue);
  else
    profile.AddEquipmentToBag(offer.itemId, offer.rarity, 1);
  profile.SavePlayerData();
  engine::Log::Info("Buy Success");
  return true;
}

}  // namespace swarmbreak
