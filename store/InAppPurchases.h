#pragma once
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "store/Purchaser.h"

namespace engine {
class PurchaseService;
}

namespace swarmbreak {

// The program's real-money store, handed over at start like the videos. Once
// the profile exists it grants the gem packs, finishes every purchase an
// earlier run paid for but did not grant, and pumps the store's answers.
class InAppPurchases : public engine::Component {
 public:
  static void UsePurchases(engine::PurchaseService* service) { service_ = service; }
  static engine::PurchaseService* Purchases() { return service_; }
  static InAppPurchases* Instance() { return instance_; }

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  // Starts the store's purchase of a product; false when there is no store.
  bool Buy(const std::string& productId);
  // The store's price text, empty until known.
  std::string PriceOf(const std::string& productId) const;

 private:
  void Connect();

  static inline engine::PurchaseService* service_ = nullptr;
  static inline InAppPurchases* instance_ = nullptr;
  std::unique_ptr<Purchaser> purchaser_;
};

}  // namespace swarmbreak
