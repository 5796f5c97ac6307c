#pragma once
#include <string_view>
#include <vector>

#include "engine/templates/TemplateRef.h"
#include "shell/PopupUI.h"

namespace engine {
class Button;
class Entity;
class Image;
}  // namespace engine

namespace swarmbreak {

class ItemGemPack;
class ItemShopGacha;
class ItemShopStandard;
class ItemShopUI;
class PackageShop;

// The shop: gacha boxes, packages and premium gem packs, standard exchanges,
// one tab each, and the black market's six offers over the exchanges. The
// rows of a tab are made afresh from the catalogue each time it shows.
class ShopPopupUI : public PopupUI {
 public:
  enum class Tab { Gacha, Premium, Standard };
  // Where the next free box of each kind is kept; the kind's name follows.
  static constexpr std::string_view FREE_BOX_KEY = "ShopFreeGacha_";

  static void Fields(engine::FieldList<ShopPopupUI>& f);

  void Awake() override;
  void Update() override;
  void Open() override;

  void SelectTab(Tab tab);
  // Six fresh black-market offers, shown in their panel.
  void InitBlackMarket();
  void CloseBlackMarket();
  Tab CurrentTab() const { return tab_; }

  engine::Button* btnGacha = nullptr;
  engine::Button* btnPremium = nullptr;
  engine::Button* btnStandard = nullptr;
  engine::Button* btnClose = nullptr;
  engine::Entity* goGachaPanel = nullptr;
  engine::Entity* goPremiumPanel = nullptr;
  engine::Entity* goStandardPanel = nullptr;
  engine::Entity* tfGacha = nullptr;
  engine::Entity* tfPremium = nullptr;
  engine::Entity* tfStandard = nullptr;
  engine::TemplateRef prefabGacha;
  engine::TemplateRef prefabPackGem;
  engine::TemplateRef prefabStandard;
  engine::TemplateRef prefabPackage;
  // The black market: its panel, the controls that open, refill and close it, its rows.
  engine::Entity* goBlackMarket = nullptr;
  engine::Button* btnBlackMarket = nullptr;
  engine::Button* btnRefreshBlackMarket = nullptr;
  engine::Button* btnCloseBlackMarket = nullptr;
  engine::TemplateRef prefabItem;
  engine::Entity* tfBlackMarket = nullptr;
  int countItemBlackMarket = 6;

 private:
  void ShowTab(engine::Button* button, bool selected);
  void BuildRows();
  void ClearRows();
  template <typename Row>
  Row* MakeRow(const engine::TemplateRef& prefab, engine::Entity* parent);

  Tab tab_ = Tab::Gacha;
  std::vector<ItemShopGacha*> gachaRows_;
  std::vector<ItemGemPack*> gemRows_;
  std::vector<ItemShopStandard*> standardRows_;
  std::vector<PackageShop*> packageRows_;
  std::vector<ItemShopUI*> listItemUI;
};

}  // namespace swarmbreak
