#pragma once
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/templates/FieldList.h"
#include "progression/PackageShopData.h"
#include "store/IProductIapPackage.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

namespace swarmbreak {

// A package offer of the shop: what it holds and its price, in a currency or
// the store's. A one-time package once bought is hidden for good. While its
// store purchase is pending, further taps are ignored.
class PackageShop : public engine::Component, public IProductIapPackage {
 public:
  static constexpr std::string_view STR_BUY_SUCCESS = "Shop/BuySuccess";
  static constexpr std::string_view STR_BUY_FAIL = "Shop/BuyFail";
  static constexpr std::string_view STR_NOT_ENOUGH = "Shop/NotEnough";

  static void Fields(engine::FieldList<PackageShop>& f);

  void OnEnable() override;
  void OnDestroy() override;

  void Init(const PackageShopData& record);
  // Hides a one-time package once bought, then shows the price.
  void Refresh();
  // The price, greyed out while the player cannot pay or the store is busy with it.
  void ShowPrice();
  void OnClickBuy(int count);

  void Init() override {}
  std::string ProductId() const override { return itemData ? itemData->productId : std::string(); }
  void PurchaseSuccess() override;
  void PurchaseFail() override;

  bool IsWaiting() const { return isWaiting; }

  engine::Label* tmpTitle = nullptr;
  engine::Label* tmpContents = nullptr;
  engine::Label* tmpPrice = nullptr;
  engine::Image* imgIcon = nullptr;
  engine::Image* iconPrice = nullptr;
  engine::Entity* goOneTime = nullptr;  // the "one time" ribbon
  engine::Button* btn = nullptr;
  int countBuy = 1;  // packages the buy control buys
  const PackageShopData* itemData = nullptr;
  int selectedCount = 1;
  bool isWaiting = false;

 private:
  void Complete();
  static void Tell(std::string_view term, const std::string& more = {});

  bool wired_ = false;
};

}  // namespace swarmbreak
