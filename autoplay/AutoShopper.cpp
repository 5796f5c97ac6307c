/*
 * Opens gacha boxes for the autoplay, first the free one and then those bought with gems, as long
 * as a reserve of gems is left.
 */
#include "autoplay/AutoShopper.h"

#include <string>

#include "common/EnumText.h"
#include "home/ShopPopupUI.h"
#include "progression/PlayerData.h"
#include "progression/StaticData.h"
#include "store/GachaBoxSale.h"

namespace swarmbreak {
namespace {

// The order decides who gets the gems: premium boxes spend first, common ones use what remains.
constexpr GachaType kShopperBoxes[] = {GachaType::PREMIUM, GachaType::COMMON};

// Whether a price in gems leaves the reserve untouched.
bool ShopperCanSpare(PlayerData& player, Currency currency, int price) {
  // Refusing a price of zero or less matters to the loops in Shop, where such a purchase would
  // never bring the balance down to the reserve.
  return currency == Currency::GEM && price > 0 &&
         player.GetCurrencyValue(Currency::GEM) - price >= AutoShopper::kGemReserve;
}

}  // namespace

int AutoShopper::Shop(PlayerData& player, engine::KeyValueStore& store, const engine::WallClock& clock,
                      const StaticData& catalogue) {
  GachaBoxSale sale(player, store, clock);
  int opened = 0;
  for (GachaType type : kShopperBoxes) {
    const ItemGachaShopData* box = catalogue.gachaData.GetDataItemShop(type);
    if (!box) continue;
    const std::string freeKey = std::string(ShopPopupUI::FREE_BOX_KEY) + std::string(ToString(type));
    if (sale.IsFreeBoxAvailable(freeKey) && sale.TakeFreeBox(*box, freeKey) == GachaBoxSale::Outcome::Opened)
      ++opened;
    // Tens before singles, which spend the remainder. A loop also stops at the first sale that
    // does not open. One free box, one ten and two singles count as 13.
    while (box->isSecondOption && ShopperCanSpare(player, box->currencyPrice2, box->currencyValue2) &&
           sale.Buy(*box, GachaBoxSale::Option::Ten) == GachaBoxSale::Outcome::Opened)
      opened += 10;
    while (ShopperCanSpare(player, box->currencyPrice, box->currencyValue) &&
           sale.Buy(*box, GachaBoxSale::Option::One) == GachaBoxSale::Outcome::Opened)
      ++opened;
  }
  return opened;
}

}  // namespace swarmbreak
