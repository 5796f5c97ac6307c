#pragma once
#include <string>

#include "engine/platform/Product.h"

namespace engine {

enum class PurchaseFailure {
  Declined,        // the player said no
  StoreFailure,    // the store could not take the payment
  UnknownProduct,  // no such product in the catalogue
};

// The game's side of a purchase. Notices come from the service's Update().
class PurchaseListener {
 public:
  virtual ~PurchaseListener() = default;
  virtual void OnProductFetched(const Product& product) { (void)product; }
  // Grants what was bought. Whatever it grants must be written to the
  // key-value store before it returns (a profile save may commit: that commit
  // joins the service's): the service commits it together with the
  // purchase's "granted" mark, which is what makes it exactly once.
  virtual void OnPurchaseCompleted(const Product& product) = 0;
  virtual void OnPurchaseFailed(const std::string& productId, PurchaseFailure failure) {
    (void)productId;
    (void)failure;
  }
};

}  // namespace engine
