/*
 * Null-tolerant helpers over the game data for the shop's rows. Catalogue and Player ask GameData
 * again on each call, and the other lookups build on them. Missing data comes back as null, an
 * empty string, false or the plain product id, so callers need no checks of their own before
 * showing text.
 */
#pragma once
#include <string>

#include "common/ItemEnums.h"
#include "engine/i18n/Localization.h"
#include "engine/ui/Label.h"
#include "progression/GameData.h"
#include "progression/PlayerData.h"
#include "progression/StaticData.h"

namespace swarmbreak::shop {

// What the shop's rows read: the catalogue, the player, currency icons, product names.
inline StaticData* Catalogue() {
  GameData* data = GameData::Instance();
  return data ? data->staticData.get() : nullptr;
}

inline PlayerData* Player() {
  GameData* data = GameData::Instance();
  return data ? data->playerData.get() : nullptr;
}

inline std::string CurrencyIcon(Currency currency) {
  const StaticData* catalogue = Catalogue();
  const CurrencyData* record = catalogue ? catalogue->currenciesData.GetData(currency) : nullptr;
  return record ? record->icon : std::string();
}

// A negative price is refused before the balance is asked, and without a player nothing is
// affordable.
inline bool CanAfford(Currency currency, int64_t price) {
  PlayerData* player = Player();
  return player && price >= 0 && player->CheckEnoughCurrency(currency, price);
}

// The name the shop gives a store product: its gem pack's or package's title.
inline std::string ProductTitle(const std::string& productId) {
  const StaticData* catalogue = Catalogue();
  if (!catalogue) return productId;
  // Gem packs are searched before packages, so an id found in both takes the pack's title. An id
  // found in neither is returned as it is.
  for (const auto& pack : catalogue->shopData.PremiumItems())
    if (pack->productId == productId) return engine::Localization::Text(pack->title);
  if (const PackageShopData* package = catalogue->shopData.PackageOfProduct(productId))
    return engine::Localization::Text(package->title);
  return productId;
}

inline void SetText(engine::Label* label, std::string text) {
  if (label) label->SetText(std::move(text));
}

}  // namespace swarmbreak::shop
