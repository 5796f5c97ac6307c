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

// The shop: gacha boxes, premium gem packs and standard exchanges, one tab
// each. The rows of a tab are made afresh from the catalogue each time it shows.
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
};

}  // namespace swarmbreak
