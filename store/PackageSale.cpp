/*
 * Sells packages for currency and hands out their goods. BuyWithCurrency makes its checks first,
 * takes the price in memory and leaves the saving to Grant, so price, goods and mark go out in one
 * save. A caller whose package was paid for elsewhere goes straight to Grant.
 */
#include "store/PackageSale.h"

#include "engine/core/Log.h"
#include "engine/storage/KeyValueStore.h"
#include "progression/EquipmentData.h"
#include "progression/PlayerSaveData.h"

namespace swarmbreak {

// A key never written reads as 0, which counts as not bought.
bool PackageSale::IsBought(const PackageShopData& package) const { return store_.GetInt(package.packageId, 0) == 1; }

PackageSale::Outcome PackageSale::BuyWithCurrency(const PackageShopData& package, int count) {
  if (package.isIapPackage || IsHidden(package) || count < 1 || count > kMostAtOnce) {
    engine::Log::Warning("Package '" + package.packageId + "' cannot be bought " + std::to_string(count) + " at once");
    return Outcome::Refused;
  }
  const int64_t price = package.priceData.number * count;
  if (profile_.GetNumber(package.priceData.currency) < price) return Outcome::NotEnough;
  profile_.AddCurrency(package.priceData.currency, -price);
  Grant(package, count);
  return Outcome::Bought;
}

void PackageSale::Grant(const PackageShopData& package, int count) {
  for (const CurrencyRewardItem& item : package.packItems) profile_.AddCurrency(item.currency, item.number * count);
  // Pieces go into the bag one at a time: an entry with a count of 2, bought 3 times, makes 6
  // calls.
  for (const EquipmentRewardItem& entry : package.packEquipments)
    for (int i = 0; i < entry.count * count; ++i)
      profile_.AddEquipmentToBag(entry.equipmentData.id, entry.rarity, 1);
  store_.SetInt(package.packageId, 1);
  profile_.SavePlayerData();  // commits the mark with the goods
}

}  // namespace swarmbreak
