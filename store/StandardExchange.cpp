/*
 * Trades one currency for another in the order check, take, give, save, so that both refusals come
 * before the first change to the player.
 */
#include "store/StandardExchange.h"

#include "engine/core/Log.h"
#include "progression/PlayerData.h"

namespace swarmbreak {

bool BuyStandardExchange(PlayerData& player, const ItemStandardData& offer) {
  // Taking a negative price would add currency instead. Zero passes, so an offer may be free.
  if (offer.priceValue < 0 || offer.productValue < 0) {
    engine::Log::Error("Exchange '" + offer.title + "' has an amount below zero; not sold");
    return false;
  }
  if (!player.CheckEnoughCurrency(offer.currencyPrice, offer.priceValue)) return false;
  player.AddCurrency(offer.currencyPrice, -offer.priceValue);
  player.AddCurrency(offer.currencyProduct, offer.productValue);
  player.saveData.SavePlayerData();
  return true;
}

}  // namespace swarmbreak
