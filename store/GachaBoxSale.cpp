/*
 * Sells gacha pulls for currency and hands out a timed free one. Buy and TakeFreeBox both go
 * through Open, and charge or restart the wait only after it reports items, so a pull that gives
 * nothing costs nothing. The player's save closes each successful sale.
 */
#include "store/GachaBoxSale.h"

#include <charconv>
#include <string>

#include "common/EnumText.h"
#include "engine/core/Log.h"
#include "engine/platform/WallClock.h"
#include "engine/storage/KeyValueStore.h"
#include "progression/GameDynamicData.h"
#include "progression/GameSystem.h"
#include "progression/PlayerData.h"

namespace swarmbreak {
namespace {

// The stored time of the next free box; a missing or unreadable one is "now".
int64_t NextFreeBoxTime(const engine::KeyValueStore& store, std::string_view packageId) {
  // The whole text must be a number: "12x" or one too large for 64 bits gives 0, a time long past,
  // so the box counts as available.
  const std::string text = store.GetText(packageId, "0");
  int64_t seconds = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
  return error == std::errc{} && end == text.data() + text.size() ? seconds : 0;
}

}  // namespace

GachaBoxSale::Outcome GachaBoxSale::Buy(const ItemGachaShopData& box, Option option) {
  const bool ten = option == Option::Ten;
  // The ten-box option has its own currency and price, valid only if the record offers it.
  if (ten && !box.isSecondOption) return Outcome::Refused;
  const Currency currency = ten ? box.currencyPrice2 : box.currencyPrice;
  const int price = ten ? box.currencyValue2 : box.currencyValue;
  if (price < 0) {
    engine::Log::Error("Gacha box " + std::string(ToString(box.gachaType)) + " has a price below zero; not sold");
    return Outcome::Refused;
  }
  if (!player_.CheckEnoughCurrency(currency, price)) {
    engine::Log::Info("Not Enough " + std::string(ToString(currency)) + " " + std::to_string(price));
    return Outcome::NotEnough;
  }
  if (!Open(box.gachaType, ten ? 10 : 1)) return Outcome::Refused;
  player_.AddCurrency(currency, -price);
  player_.saveData.SavePlayerData();
  return Outcome::Opened;
}

bool GachaBoxSale::IsFreeBoxAvailable(std::string_view packageId) const {
  return clock_.UtcSeconds() >= NextFreeBoxTime(store_, packageId);
}

GachaBoxSale::Outcome GachaBoxSale::TakeFreeBox(const ItemGachaShopData& box, std::string_view packageId) {
  if (!IsFreeBoxAvailable(packageId) || !Open(box.gachaType, 1)) return Outcome::Refused;
  // Counted from the taking, not from when the box became available: taken at second 1000, the
  // next comes at 83800.
  store_.SetText(packageId, std::to_string(clock_.UtcSeconds() + kFreeBoxSeconds));
  player_.saveData.SavePlayerData();  // commits the free box's time with the items
  return Outcome::Opened;
}

bool GachaBoxSale::Open(GachaType type, int count) {
  // Set before the pull and left set even if nothing comes out.
  GameDynamicData::curGachaType = type;
  if (!GameSystem::Instance()->OpenGacha(type, count).empty()) return true;
  engine::Log::Error("Gacha box " + std::string(ToString(type)) + " gave nothing; nothing taken");
  return false;
}

}  // namespace swarmbreak
