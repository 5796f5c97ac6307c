#pragma once
#include <string>

namespace swarmbreak {

// A package sold for real money, as the store sees it: its product and the
// two answers a purchase started by its buy control can get.
class IProductIapPackage {
 public:
  virtual ~IProductIapPackage() = default;
  virtual void Init() = 0;
  virtual std::string ProductId() const = 0;
  // The goods are already granted and on disk when this is told.
  virtual void PurchaseSuccess() = 0;
  virtual void PurchaseFail() = 0;
};

}  // namespace swarmbreak
