#pragma once
#include <string>
#include <vector>

#include "engine/platform/CallbackQueue.h"
#include "engine/platform/Product.h"
#include "engine/platform/PurchaseLedger.h"
#include "engine/platform/PurchaseListener.h"
#include "engine/platform/WallClock.h"

namespace engine {

// Real-money purchases. A store implementation takes the payment; this base
// grants what was paid for exactly once through the ledger. Notices reach the
// listener from Update().
class PurchaseService {
 public:
  PurchaseService(std::vector<Product> catalogue, PurchaseLedger& ledger, const WallClock& clock);
  virtual ~PurchaseService() = default;

  void SetListener(PurchaseListener* listener) { listener_ = listener; }

  // Fetches the products' store data; each product is then told to the listener.
  virtual void Initialize();
  virtual void Purchase(const std::string& productId) = 0;

  const std::vector<Product>& Products() const { return catalogue_; }
  const Product* FindProduct(const std::string& productId) const;

  // Grants, at start-up, every purchase that was paid for but whose grant did
  // not reach the disk. Needs the listener.
  void ReplayPending();

  void Update() { notices_.Deliver(); }

 protected:
  // The store took the payment: record it, grant it, mark it granted.
  void CompletePurchase(const std::string& productId);
  void FailPurchase(const std::string& productId, PurchaseFailure failure);
  void Post(std::function<void()> notice) { notices_.Post(std::move(notice)); }

 private:
  void Grant(const PurchaseLedger::Entry& entry);

  std::vector<Product> catalogue_;
  PurchaseLedger& ledger_;
  const WallClock& clock_;
  PurchaseListener* listener_ = nullptr;
  CallbackQueue notices_;
};

}  // namespace engine
