#include "store/Purchaser.h"

#include "engine/core/Log.h"
#include "progression/PlayerSaveData.h"

namespace swarmbreak {

int Purchaser::GemsOf(const std::string& productId) const {
  if (productId == "gem.package.1") return countPack1;
  if (productId == "gem.package.2") return countPack2;
  if (productId == "gem.package.3") return countPack3;
  if (productId == "gem.package.4") return countPack4;
  return 0;
}

void Purchaser::OnPurchaseCompleted(const engine::Product& product) {
  const int gems = GemsOf(product.id);
  if (gems <= 0) {
    engine::Log::Warning("Purchase of '" + product.id + "' is no gem pack; nothing granted");
    return;
  }
  profile_.AddCurrency(Currency::GEM, gems);
  profile_.SavePlayerData();
  engine::Log::Info("purches " + std::to_string(gems) + " gems");
}

void Purchaser::OnProductFetched(const engine::Product& product) { prices_[product.id] = product.localizedPrice; }

std::string Purchaser::PriceOf(const std::string& productId) const {
  const auto found = prices_.find(productId);
  return found == prices_.end() ? std::string() : found->second;
}

}  // namespace swarmbreak
