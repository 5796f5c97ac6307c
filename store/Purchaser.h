#pragma once
#include <map>
#include <string>

#include "engine/platform/PurchaseListener.h"

namespace swarmbreak {

class PlayerSaveData;

// Turns the four gem products of the store into gems. The purchase service
// calls it inside the commit that marks the purchase granted, so the gems and
// the mark reach the disk together: a purchase is granted exactly once, also
// when the game dies between the payment and the grant.
class Purchaser : public engine::PurchaseListener {
 public:
  explicit Purchaser(PlayerSaveData& profile) : profile_(profile) {}

  // The gems a product gives; 0 for any product that is not a gem pack.
  int GemsOf(const std::string& productId) const;

  // Adds the pack's gems and saves the profile; any other product is ignored.
  void OnPurchaseCompleted(const engine::Product& product) override;
  // Keeps the store's price text for the shop's rows.
  void OnProductFetched(const engine::Product& product) override;

  // The store's price text of a product; empty until the store has told it.
  std::string PriceOf(const std::string& productId) const;

  int countPack1 = 150;
  int countPack2 = 450;
  int countPack3 = 1000;
  int countPack4 = 5000;

 private:
  PlayerSaveData& profile_;
  std::map<std::string, std::string> prices_;
};

}  // namespace swarmbreak
