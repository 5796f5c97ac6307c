#pragma once
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "store/Purchaser.h"

namespace engine {
class PurchaseService;
}

namespace swarmbreak {

class IProductIapPackage;

// The program's real-money store, handed over at start like the videos. Once
// the profile exists it grants the gem packs and packages, finishes every
// purchase an earlier run paid for but did not grant, and pumps the store's
// answers. One purchase of a product runs at a time.
class InAppPurchases : public engine::Component {
 public:
  static void UsePurchases(engine::PurchaseService* service) { service_ = service; }
  static engine::PurchaseService* Purchases() { return service_; }
  static InAppPurchases* Instance() { return instance_; }

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  // Starts the store's purchase of a product; `package`, when given, is told
  // how it ends. False, with nothing started, when there is no store, the
  // store or the game does not sell the product, or it is being bought now.
  bool Buy(const std::string& productId, IProductIapPackage* package = nullptr);
  bool IsBuying(const std::string& productId) const { return buying_.contains(productId); }
  // A package that goes away before its answer is told nothing.
  void Forget(const IProductIapPackage* package);
  // The store's price text, empty until known.
  std::string PriceOf(const std::string& productId) const;

 private:
  void Connect();
  void TellFinished();

  static inline engine::PurchaseService* service_ = nullptr;
  static inline InAppPurchases* instance_ = nullptr;
  std::unique_ptr<Purchaser> purchaser_;
  // Purchases under way, with the package that waits on each (may be null).
  std::map<std::string, IProductIapPackage*> buying_;
  // Answers kept until the store's commit is over, then told.
  std::vector<std::pair<std::string, bool>> finished_;
};

}  // namespace swarmbreak
