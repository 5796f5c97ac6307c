#pragma once
#include <functional>
#include <map>
#include <string>

#include "engine/platform/PurchaseListener.h"

namespace engine {
class KeyValueStore;
}

namespace swarmbreak {

class PlayerSaveData;
class ShopStaticData;

// Turns the store's products into goods: the four gem packs into gems, a
// package's product into the package. The purchase service calls it inside
// the commit that marks the purchase granted, so the goods and the mark reach
// the disk together: a purchase is granted exactly once, also when the game
// dies between the payment and the grant.
class Purchaser : public engine::PurchaseListener {
 public:
  // Told once a purchase is over: granted (true) or failed.
  using Outcome = std::function<void(const std::string& productId, bool granted)>;

  // Without `shop` only the gem packs are sold.
  Purchaser(PlayerSaveData& profile, engine::KeyValueStore& store, const ShopStaticData* shop = nullptr)
      : profile_(profile), store_(store), shop_(shop) {}

  // The gems a product gives; 0 for any product that is not a gem pack.
  int GemsOf(const std::string& productId) const;
  // Whether a product grants anything here: a gem pack or a package.
  bool Sells(const std::string& productId) const;

  // Grants the pack's gems or the package and saves the profile; any other
  // product is ignored.
  void OnPurchaseCompleted(const engine::Product& product) override;
  void OnPurchaseFailed(const std::string& productId, engine::PurchaseFailure failure) override;
  // Keeps the store's price text for the shop's rows.
  void OnProductFetched(const engine::Product& product) override;

  // The store's price text of a product; empty until the store has told it.
  std::string PriceOf(const std::string& productId) const;
  void OnOutcome(Outcome outcome) { outcome_ = std::move(outcome); }

  int countPack1 = 150;
  int countPack2 = 450;
  int countPack3 = 1000;
  int countPack4 = 5000;

 private:
  PlayerSaveData& profile_;
  engine::KeyValueStore& store_;
  const ShopStaticData* shop_;
  std::map<std::string, std::string> prices_;
  Outcome outcome_;
};

}  // namespace swarmbreak
