/*
 * Runs the shop popup: opening it or tapping a tab button leads to SelectTab, which switches the
 * panels, restyles the buttons and has BuildRows instantiate that tab's rows from the catalogue.
 * The black market is a separate panel with its own row list, filled by InitBlackMarket and hidden
 * by any tab selection. The row lists hold plain pointers to components in the world, and Update
 * walks them on each call. Whoever destroys rows must therefore empty the matching list in the
 * same step.
 */
#include "home/ShopPopupUI.h"

#include <string>

#include "common/EnumText.h"
#include "common/GameConfigData.h"
#include "engine/core/World.h"
#include "engine/templates/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "home/ClickSound.h"
#include "home/ItemGemPack.h"
#include "home/ItemShopGacha.h"
#include "home/ItemShopStandard.h"
#include "home/ItemShopUI.h"
#include "home/PackageShop.h"
#include "home/ShopLookup.h"

namespace swarmbreak {
namespace {

// The selected tab's button stands out, larger and in gold; the others stay slate.
constexpr float kTabSelectedScale = 1.08f;
const engine::Color kTabSelected{0.88f, 0.6f, 0.17f, 1.0f};
const engine::Color kTabIdle{0.25f, 0.33f, 0.5f, 1.0f};

}  // namespace

void ShopPopupUI::Fields(engine::FieldList<ShopPopupUI>& f) {
  f.Include<PopupUI>();
  f.Field("btnGacha", &ShopPopupUI::btnGacha).Field("btnPremium", &ShopPopupUI::btnPremium);
  f.Field("btnStandard", &ShopPopupUI::btnStandard).Field("btnClose", &ShopPopupUI::btnClose);
  f.Field("goGachaPanel", &ShopPopupUI::goGachaPanel).Field("goPremiumPanel", &ShopPopupUI::goPremiumPanel);
  f.Field("goStandardPanel", &ShopPopupUI::goStandardPanel);
  f.Field("tfGacha", &ShopPopupUI::tfGacha).Field("tfPremium", &ShopPopupUI::tfPremium);
  f.Field("tfStandard", &ShopPopupUI::tfStandard);
  f.Field("prefabGacha", &ShopPopupUI::prefabGacha).Field("prefabPackGem", &ShopPopupUI::prefabPackGem);
  f.Field("prefabStandard", &ShopPopupUI::prefabStandard).Field("prefabPackage", &ShopPopupUI::prefabPackage);
  f.Field("goBlackMarket", &ShopPopupUI::goBlackMarket).Field("btnBlackMarket", &ShopPopupUI::btnBlackMarket);
  f.Field("btnCloseBlackMarket", &ShopPopupUI::btnCloseBlackMarket).Field("prefabItem", &ShopPopupUI::prefabItem);
  f.Field("tfBlackMarket", &ShopPopupUI::tfBlackMarket).Field("btnRefreshBlackMarket", &ShopPopupUI::btnRefreshBlackMarket);
  // The bounds passed are 0 and 12. The count is an upper limit, since InitBlackMarket also stops
  // when the offers run out.
  f.Field("countItemBlackMarket", &ShopPopupUI::countItemBlackMarket, 0, 12);
}

void ShopPopupUI::Awake() {
  // The tab is captured by value because the listener outlives this call. A button the template
  // leaves unset is skipped.
  const auto wire = [this](engine::Button* button, Tab tab) {
    if (button)
      button->AddListener([this, tab] {
        PlayClickSound();
        SelectTab(tab);
      });
  };
  wire(btnGacha, Tab::Gacha);
  wire(btnPremium, Tab::Premium);
  wire(btnStandard, Tab::Standard);
  if (btnClose)
    btnClose->AddListener([this] {
      PlayClickSound();
      Close();
    });
  // Opening and refilling share one handler, because InitBlackMarket both replaces the offers and
  // shows the panel. Reopening the market therefore asks for a new list as well.
  for (engine::Button* button : {btnBlackMarket, btnRefreshBlackMarket})
    if (button)
      button->AddListener([this] {
        PlayClickSound();
        InitBlackMarket();
      });
  if (btnCloseBlackMarket)
    btnCloseBlackMarket->AddListener([this] {
      PlayClickSound();
      CloseBlackMarket();
    });
  if (goBlackMarket) goBlackMarket->SetActive(false);
}

// Returns to the tab selected last, Gacha at first. Going through SelectTab even for an unchanged
// tab rebuilds its rows from the catalogue.
void ShopPopupUI::Open() {
  PopupUI::Open();
  SelectTab(tab_);
}

// The greyed-out prices follow the purse, whatever changed it.
void ShopPopupUI::Update() {
  // BuildRows fills the lists of the current tab alone, so the loops for the other tabs run over
  // empty lists. The market's rows are the exception: they stay listed, and refreshed, while their
  // panel is hidden.
  for (ItemShopGacha* row : gachaRows_) row->Refresh();
  for (ItemShopStandard* row : standardRows_) row->Refresh();
  for (ItemShopUI* row : listItemUI) row->Refresh();
  if (tab_ == Tab::Premium) {
    for (ItemGemPack* row : gemRows_) row->ShowPrice();
    for (PackageShop* row : packageRows_) row->ShowPrice();
  }
}

void ShopPopupUI::InitBlackMarket() {
  const StaticData* catalogue = shop::Catalogue();
  // Leaving before anything is destroyed keeps the previous offers and the panel's state as they
  // were.
  if (!catalogue) return;
  auto offers = catalogue->GetListShopItem(GameConfigData::Instance()->PriceDesign);
  // The old rows go before new ones are made, and the list is cleared with them so that Update
  // cannot reach a destroyed row.
  for (ItemShopUI* row : listItemUI) world().Destroy(&row->entity());
  listItemUI.clear();
  // With a count of 6 and 4 offers, 4 rows are made. An offer whose row cannot be made is passed
  // over without a replacement.
  for (int i = 0; i < countItemBlackMarket && i < static_cast<int>(offers.size()); ++i)
    if (ItemShopUI* row = MakeRow<ItemShopUI>(prefabItem, tfBlackMarket)) {
      row->Init(std::move(offers[i]));
      listItemUI.push_back(row);
    }
  if (goBlackMarket) goBlackMarket->SetActive(true);
}

// Hides the panel without destroying its rows; they last until the next InitBlackMarket replaces
// them.
void ShopPopupUI::CloseBlackMarket() {
  if (goBlackMarket) goBlackMarket->SetActive(false);
}

void ShopPopupUI::SelectTab(Tab tab) {
  // Stored before BuildRows runs, since that method chooses its rows by tab_ and takes no
  // argument.
  tab_ = tab;
  CloseBlackMarket();
  if (goGachaPanel) goGachaPanel->SetActive(tab == Tab::Gacha);
  if (goPremiumPanel) goPremiumPanel->SetActive(tab == Tab::Premium);
  if (goStandardPanel) goStandardPanel->SetActive(tab == Tab::Standard);
  ShowTab(btnGacha, tab == Tab::Gacha);
  ShowTab(btnPremium, tab == Tab::Premium);
  ShowTab(btnStandard, tab == Tab::Standard);
  BuildRows();
}

void ShopPopupUI::ShowTab(engine::Button* button, bool selected) {
  if (!button) return;
  const float scale = selected ? kTabSelectedScale : 1.0f;
  button->entity().transform().SetLocalScale({scale, scale, 1});
  std::vector<engine::Image*> parts;
  button->entity().GetComponentsInChildren(parts, true);
  // The tint goes to images on entities named "Face", so a button's other images keep their
  // colours. Renaming that entity in the template would leave the tab untinted.
  for (engine::Image* part : parts)
    if (part->entity().name() == "Face") part->color = selected ? kTabSelected : kTabIdle;
}

void ShopPopupUI::BuildRows() {
  // Clearing comes before the catalogue check, so without a catalogue the tab is empty and shows
  // no rows of the tab before it.
  ClearRows();
  const StaticData* catalogue = shop::Catalogue();
  if (!catalogue) return;
  if (tab_ == Tab::Gacha) {
    // The array fixes the order of the boxes. A kind without a catalogue record, or whose row
    // cannot be made, is skipped and the other is still shown.
    for (GachaType type : {GachaType::COMMON, GachaType::PREMIUM}) {
      const ItemGachaShopData* box = catalogue->gachaData.GetDataItemShop(type);
      ItemShopGacha* row = box ? MakeRow<ItemShopGacha>(prefabGacha, tfGacha) : nullptr;
      if (!row) continue;
      row->Init(*box, std::string(FREE_BOX_KEY) + std::string(ToString(type)));
      gachaRows_.push_back(row);
    }
  } else if (tab_ == Tab::Premium) {
    // One-time packages already bought hide themselves.
    for (const auto& package : catalogue->shopData.Packages())
      if (PackageShop* row = MakeRow<PackageShop>(prefabPackage, tfPremium)) {
        row->Init(*package);
        packageRows_.push_back(row);
      }
    // Gem packs share the parent tfPremium with the packages and are made after them.
    for (const auto& pack : catalogue->shopData.PremiumItems())
      if (ItemGemPack* row = MakeRow<ItemGemPack>(prefabPackGem, tfPremium)) {
        row->Init(*pack);
        gemRows_.push_back(row);
      }
  } else {
    for (const auto& offer : catalogue->shopData.StandardItems())
      if (ItemShopStandard* row = MakeRow<ItemShopStandard>(prefabStandard, tfStandard)) {
        row->Init(*offer);
        standardRows_.push_back(row);
      }
  }
}

// The entities are reached through the row pointers, so destruction comes first and the lists are
// emptied afterwards. The market's rows are left alone, as InitBlackMarket replaces those itself.
void ShopPopupUI::ClearRows() {
  for (ItemShopGacha* row : gachaRows_) world().Destroy(&row->entity());
  for (ItemGemPack* row : gemRows_) world().Destroy(&row->entity());
  for (ItemShopStandard* row : standardRows_) world().Destroy(&row->entity());
  for (PackageShop* row : packageRows_) world().Destroy(&row->entity());
  packageRows_.clear();
  gachaRows_.clear();
  gemRows_.clear();
  standardRows_.clear();
}

// Gives null when the template or parent is missing, the instance cannot be made or it holds no
// Row component; callers then leave that record out. The definition can live here because the
// template is private and used in this file alone.
template <typename Row>
Row* ShopPopupUI::MakeRow(const engine::TemplateRef& prefab, engine::Entity* parent) {
  const engine::Template* row = prefab.get();
  if (!row || !parent) return nullptr;
  engine::Entity* made = row->Instantiate(world(), parent);
  return made ? made->GetComponentInChildren<Row>(true) : nullptr;
}

}  // namespace swarmbreak
