/*
 * Connects the platform's purchase service to the player's profile and tells each waiting package
 * how its purchase ended. Update keeps trying Connect until the profile and its store exist, then
 * drives the service. Buy notes the package under its product id; outcomes collect in finished_
 * and are handed out after the service's own update.
 */
#include "store/InAppPurchases.h"

#include "engine/core/Log.h"
#include "engine/platform/PurchaseService.h"
#include "progression/GameData.h"
#include "progression/PlayerData.h"
#include "store/IProductIapPackage.h"

namespace swarmbreak {

void InAppPurchases::Awake() { instance_ = this; }

// The profile is made by start-up, not here: the store waits for it.
void InAppPurchases::Connect() {
  GameData* data = GameData::Exists() ? GameData::Instance() : nullptr;
  if (!service_ || !data || !data->playerData || !data->store) return;
  const ShopStaticData* shop = data->staticData ? &data->staticData->shopData : nullptr;
  purchaser_ = std::make_unique<Purchaser>(data->playerData->saveData, *data->store, shop);
  purchaser_->OnOutcome([this](const std::string& productId, bool granted) { finished_.emplace_back(productId, granted); });
  // The listener comes first, so purchases replayed or reported by the next two calls have a
  // receiver.
  service_->SetListener(purchaser_.get());
  service_->ReplayPending();
  service_->Initialize();
  finished_.clear();  // what an earlier run bought has nobody waiting on it
}

void InAppPurchases::Update() {
  if (!purchaser_) Connect();
  if (!service_ || !purchaser_) return;
  service_->Update();
  TellFinished();
}

// Told outside the store's commit, so a package's answer never joins it.
void InAppPurchases::TellFinished() {
  // The exchange empties finished_ before the loop, so outcomes added by a package's answer wait
  // for the next round instead of changing the list being walked.
  for (const auto& [productId, granted] : std::exchange(finished_, {})) {
    const auto found = buying_.find(productId);
    if (found == buying_.end()) continue;
    IProductIapPackage* package = found->second;
    // Removed before the package is told, so its answer may start the same purchase again.
    buying_.erase(found);
    if (!package) continue;
    if (granted)
      package->PurchaseSuccess();
    else
      package->PurchaseFail();
  }
}

void InAppPurchases::OnDestroy() {
  // The purchaser belongs to this component, so the service must not keep a pointer to it.
  if (service_ && purchaser_) service_->SetListener(nullptr);
  if (instance_ == this) instance_ = nullptr;
}

bool InAppPurchases::Buy(const std::string& productId, IProductIapPackage* package) {
  if (!service_ || !purchaser_) {
    engine::Log::Warning("No store to buy '" + productId + "' from");
    return false;
  }
  if (!service_->FindProduct(productId) || !purchaser_->Sells(productId)) {
    engine::Log::Error("The product '" + productId + "' is not for sale; nothing bought");
    return false;
  }
  if (IsBuying(productId)) return false;
  buying_[productId] = package;
  service_->Purchase(productId);
  return true;
}

void InAppPurchases::Forget(const IProductIapPackage* package) {
  // The entry stays with a null package: the purchase goes on, and its outcome is dropped quietly
  // when it arrives.
  for (auto& [productId, waiting] : buying_)
    if (waiting == package) waiting = nullptr;
}

std::string InAppPurchases::PriceOf(const std::string& productId) const {
  return purchaser_ ? purchaser_->PriceOf(productId) : std::string();
}

}  // namespace swarmbreak
