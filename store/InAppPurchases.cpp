#include "store/InAppPurchases.h"

#include "engine/core/Log.h"
#include "engine/platform/PurchaseService.h"
#include "progression/GameData.h"
#include "progression/PlayerData.h"

namespace swarmbreak {

void InAppPurchases::Awake() { instance_ = this; }

// The profile is made by start-up, not here: the store waits for it.
void InAppPurchases::Connect() {
  GameData* data = GameData::Exists() ? GameData::Instance() : nullptr;
  if (!service_ || !data || !data->playerData) return;
  purchaser_ = std::make_unique<Purchaser>(data->playerData->saveData);
  service_->SetListener(purchaser_.get());
  service_->ReplayPending();
  service_->Initialize();
}

void InAppPurchases::Update() {
  if (!purchaser_) Connect();
  if (service_ && purchaser_) service_->Update();
}

void InAppPurchases::OnDestroy() {
  if (service_ && purchaser_) service_->SetListener(nullptr);
  if (instance_ == this) instance_ = nullptr;
}

bool InAppPurchases::Buy(const std::string& productId) {
  if (!service_ || !purchaser_) {
    engine::Log::Warning("No store to buy '" + productId + "' from");
    return false;
  }
  service_->Purchase(productId);
  return true;
}

std::string InAppPurchases::PriceOf(const std::string& productId) const {
  return purchaser_ ? purchaser_->PriceOf(productId) : std::string();
}

}  // namespace swarmbreak
