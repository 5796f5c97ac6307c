#pragma once
#include <string_view>

#include "progression/PackageShopData.h"

namespace engine {
class KeyValueStore;
}

namespace swarmbreak {

class PlayerSaveData;

// The shop's side of a package: its price in a currency, what it grants and
// the mark that it was bought. A sale takes the price, grants every entry and
// sets the mark in one save of the profile, so a package is never paid for
// without its goods, nor the other way round.
class PackageSale {
 public:
  enum class Outcome { Bought, NotEnough, Refused };
  // The most packages one tap may buy.
  static constexpr int kMostAtOnce = 100;

  PackageSale(PlayerSaveData& profile, engine::KeyValueStore& store) : profile_(profile), store_(store) {}

  // Its key holds 1 once bought.
  bool IsBought(const PackageShopData& package) const;
  // A one-time package once bought is gone for good.
  bool IsHidden(const PackageShopData& package) const { return package.isOneTimePurchase && IsBought(package); }

  // `count` packages for `count` times the price. Refused, with nothing taken,
  // for a real-money package, a hidden one or a count out of range.
  Outcome BuyWithCurrency(const PackageShopData& package, int count);
  // Grants `count` packages and marks the package bought, then saves; the
  // price is the caller's (taken before, or paid to the store).
  void Grant(const PackageShopData& package, int count);

 private:
  PlayerSaveData& profile_;
  engine::KeyValueStore& store_;
};

}  // namespace swarmbreak
