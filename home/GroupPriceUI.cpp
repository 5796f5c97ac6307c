/*
 * Fills a price tag from the static catalogue: the currency's record gives the icon, and that
 * record's rarity gives the colour of the amount.
 */
#include "home/GroupPriceUI.h"

#include "common/Extensions.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "home/ShopLookup.h"

namespace swarmbreak {

void GroupPriceUI::Fields(engine::FieldList<GroupPriceUI>& f) {
  f.Field("tmpPrice", &GroupPriceUI::tmpPrice).Field("imgCurrency", &GroupPriceUI::imgCurrency);
}

// A currency without a record sets nothing.
void GroupPriceUI::Init(Currency currency, int64_t value) {
  const StaticData* catalogue = shop::Catalogue();
  const CurrencyData* record = catalogue ? catalogue->currenciesData.GetData(currency) : nullptr;
  if (!record) return;
  if (imgCurrency) imgCurrency->sprite = record->icon;
  shop::SetText(tmpPrice, Extensions::ToShortString(value));
  // The catalogue cannot be null here, since the record came from it. Without a rarity record the
  // label keeps the colour it had.
  if (const RarityData* rarity = catalogue->raritiesData.GetData(record->rarity); rarity && tmpPrice)
    tmpPrice->color = rarity->color;
}

}  // namespace swarmbreak
