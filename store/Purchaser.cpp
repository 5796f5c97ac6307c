/*
 * Turns finished store purchases into gems or packages in the player's profile. A completed
 * purchase is matched to a package first and to a gem pack second, granted and saved, and only
 * then reported through the outcome callback. Price texts arrive separately and are kept by
 * product id until asked for.
 */
#include "store/Purchaser.h"

#include "engine/core/Log.h"
#include "progression/PlayerSaveData.h"
#include "progression/ShopStaticData.h"
#include "store/PackageSale.h"

namespace swarmbreak {

int Purchaser::GemsOf(const std::string& productId) const {
  if (productId == "gem.package.1") return countPack1;
  if (productId == "gem.package.2") return countPack2;
  if (productId == "gem.package.3") return countPack3;
  if (productId == "gem.package.4") return countPack4;
  return 0;
}

bool Purchaser::Sells(const std::string& productId) const {
  // A gem pack counts as sold only while its gem count is above zero.
  return GemsOf(productId) > 0 || (shop_ && shop_->PackageOfProduct(productId));
}

void Purchaser::OnPurchaseCompleted(const engine::Product& product) {
  // The package wins: a product id that matched both would grant the package and no gems.
  const PackageShopData* package = shop_ ? shop_->PackageOfProduct(product.id) : nullptr;
  const int gems = GemsOf(product.id);
  if (package) {
    // One store purchase is one package.
    PackageSale(profile_, store_).Grant(*package, 1);
    engine::Log::Info("purchased package " + package->packageId);
  } else if (gems > 0) {
    profile_.AddCurrency(Currency::GEM, gems);
    profile_.SavePlayerData();
    engine::Log::Info("purches " + std::to_string(gems) + " gems");
  } else {
    engine::Log::Warning("Purchase of '" + product.id + "' is no gem pack or package; nothing granted");
  }
  // Told after the save, so the listener finds the goods already in the profile. A product that
  // matches nothing reports false, just as a failed purchase does.
  if (outcome_) outcome_(product.id, package || gems > 0);
}

// The reason for the failure is not passed on.
void Purchaser::OnPurchaseFailed(const std::string& productId, engine::PurchaseFailure) {
  if (outcome_) outcome_(productId, false);
}

// A later answer for the same product replaces the earlier text.
void Purchaser::OnProductFetched(const engine::Product& product) { prices_[product.id] = product.localizedPrice; }

std::string Purchaser::PriceOf(const std::string& productId) const {
  const auto found = prices_.find(productId);
  return found == prices_.end() ? std::string() : found->second;
}

}  // namespace swarmbreak
