#pragma once
#include <memory>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/templates/FieldList.h"
#include "progression/ShopItem.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

namespace swarmbreak {

class GroupPriceUI;

// One black-market offer: what it sells, at which rarity, for what. It can be
// bought as often as the player can pay; greyed out while they cannot.
class ItemShopUI : public engine::Component {
 public:
  static constexpr std::string_view SLASH = " x";

  static void Fields(engine::FieldList<ItemShopUI>& f);

  void Init(std::unique_ptr<ShopItem> offer);
  void Refresh();
  void OnClick();

  engine::Label* tmpTitle = nullptr;
  engine::Image* imgIcon = nullptr;
  engine::Image* imgBG = nullptr;
  GroupPriceUI* groupPriceUI = nullptr;
  engine::Button* btn = nullptr;
  std::unique_ptr<ShopItem> shopItem;

 private:
  bool wired_ = false;
};

}  // namespace swarmbreak
