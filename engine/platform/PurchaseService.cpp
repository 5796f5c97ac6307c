#include "engine/platform/PurchaseService.h"

#include "engine/core/Log.h"

namespace engine {

PurchaseService::PurchaseService(std::vector<Product> catalogue, PurchaseLedger& ledger, const WallClock& clock)
    : catalogue_(std::move(catalogue)), ledger_(ledger), clock_(clock) {}

void PurchaseService::Initialize() {
  for (const Product& product : catalogue_)
    Post([this, &product] {
      if (listener_) listener_->OnProductFetched(product);
    });
}

const Product* PurchaseService::FindProduct(const std::string& productId) const {
  for (const Product& product : catalogue_)
    if (product.id == productId) return &product;
  return nullptr;
}

void PurchaseService::ReplayPending() {
  for (const PurchaseLedger::Entry& entry : ledger_.Pending()) {
    Log::Info("Completing the interrupted purchase " + std::to_string(entry.id) + " of " + entry.productId);
    Grant(entry);
  }
}

void PurchaseService::CompletePurchase(const std::string& productId) {
  // Recorded even when the product is unknown: it was paid for.
  const auto id = ledger_.RecordPending(productId, clock_.UtcMilliseconds());
  if (!id) {
    // Not on record, it could not be granted exactly once: the store is told
    // it failed and keeps the payment to deliver it again.
    FailPurchase(productId, PurchaseFailure::StoreFailure);
    return;
  }
  Grant({*id, productId});
  if (!FindProduct(productId)) FailPurchase(productId, PurchaseFailure::UnknownProduct);
}

void PurchaseService::FailPurchase(const std::string& productId, PurchaseFailure failure) {
  if (listener_) listener_->OnPurchaseFailed(productId, failure);
}

void PurchaseService::Grant(const PurchaseLedger::Entry& entry) {
  const Product* product = FindProduct(entry.productId);
  if (!product) {
    // Kept pending: it was paid for, and a later catalogue may know it again.
    Log::Error("Purchase " + std::to_string(entry.id) + " is for unknown product '" + entry.productId +
               "'; nothing granted");
    return;
  }
  if (!listener_) {
    Log::Error("Purchase " + std::to_string(entry.id) + " of " + entry.productId +
               " has nobody to grant it; it stays pending");
    return;
  }
  ledger_.CommitGrant(entry.id, clock_.UtcMilliseconds(), [&] { listener_->OnPurchaseCompleted(*product); });
}

}  // namespace engine
