/*
 * Fills the engine's component registry with the types the home screens use, each under a string
 * key. Templates refer to components by these strings, so RegisterHomeComponents has to run before
 * templates that name them are put to use. The long include list is needed because Add is given
 * each concrete class.
 */
#include "home/HomeComponents.h"

#include "engine/templates/ComponentRegistry.h"
#include "home/BannersSnap.h"
#include "home/BgLooping.h"
#include "home/BuyStaminaPopup.h"
#include "home/GachaInfoPopup.h"
#include "home/GachaItemResultUI.h"
#include "home/GachaRewardItemMini.h"
#include "home/GroupPriceUI.h"
#include "home/ItemGemPack.h"
#include "home/ItemShopGacha.h"
#include "home/ItemShopStandard.h"
#include "home/ItemShopUI.h"
#include "home/PackageShop.h"
#include "home/ShopPopupUI.h"
#include "home/CampaignPopupUI.h"
#include "home/EquipmentInformationPopupUI.h"
#include "home/GearPanelUI.h"
#include "home/InventoryUI_v2.h"
#include "home/ItemInformationPopupUI.h"
#include "home/ItemInventory.h"
#include "home/ChapterChestPopup.h"
#include "home/GroupItemRewardPopup.h"
#include "home/ItemChapterChest.h"
#include "home/MenuPopup.h"
#include "home/ItemMergeUI.h"
#include "home/MergeInventoryPanelUI.h"
#include "home/MergePopupUI.h"
#include "home/MergeSuccessPopupUI.h"
#include "home/SlotMachineMerge.h"
#include "home/PatrolPopupUI.h"
#include "home/DailyRewardItem.h"
#include "home/DailyRewardUI.h"
#include "home/SelectChapterPopupUI.h"
#include "home/SlotGearUI.h"
#include "home/UIManagerHome.h"
#include "home/UserBagPopupUI.h"
#include "progression/GameSystem.h"

namespace swarmbreak {

// A new home component needs its header included above and one Add line here. The compiler cannot
// check the string against the templates: a misspelled key still builds, but a template that names
// the component will not find it.
void RegisterHomeComponents() {
  auto& registry = engine::ComponentRegistry::Instance();
  // Each key repeats its class name, yet the two are independent. Renaming a class leaves the
  // templates valid as long as its string stays the same.
  registry.Add<UIManagerHome>("UIManagerHome");
  registry.Add<MenuPopup>("MenuPopup");
  registry.Add<CampaignPopupUI>("CampaignPopupUI");
  registry.Add<SelectChapterPopupUI>("SelectChapterPopupUI");
  registry.Add<ChapterChestPopup>("ChapterChestPopup");
  registry.Add<ItemChapterChest>("ItemChapterChest");
  registry.Add<PatrolPopupUI>("PatrolPopupUI");
  registry.Add<DailyRewardUI>("DailyRewardUI");
  registry.Add<DailyRewardItem>("DailyRewardItem");
  registry.Add<GroupItemRewardPopup>("GroupItemRewardPopup");
  registry.Add<BuyStaminaPopup>("BuyStaminaPopup");
  registry.Add<ShopPopupUI>("ShopPopupUI");
  registry.Add<ItemShopGacha>("ItemShopGacha");
  registry.Add<ItemGemPack>("ItemGemPack");
  registry.Add<ItemShopStandard>("ItemShopStandard");
  registry.Add<PackageShop>("PackageShop");
  registry.Add<ItemShopUI>("ItemShopUI");
  registry.Add<GroupPriceUI>("GroupPriceUI");
  registry.Add<GachaItemResultUI>("GachaItemResultUI");
  registry.Add<GachaInfoPopup>("GachaInfoPopup");
  registry.Add<GachaRewardItemMini>("GachaRewardItemMini");
  registry.Add<BannersSnap>("BannersSnap");
  registry.Add<BgLooping>("BgLooping");
  // Declared under progression rather than home, but registered with the home screens' types.
  registry.Add<GameSystem>("GameSystem");
  registry.Add<UserBagPopupUI>("UserBagPopupUI");
  registry.Add<GearPanelUI>("GearPanelUI");
  registry.Add<SlotGearUI>("SlotGearUI");
  registry.Add<InventoryUI_v2>("InventoryUI_v2");
  registry.Add<ItemInventory>("ItemInventory");
  registry.Add<EquipmentInformationPopupUI>("EquipmentInformationPopupUI");
  registry.Add<ItemInformationPopupUI>("ItemInformationPopupUI");
  registry.Add<MergePopupUI>("MergePopupUI");
  registry.Add<MergeInventoryPanelUI>("MergeInventoryPanelUI");
  // Derives from ItemInventory and still needs its own entry: the key in the template decides
  // whether a cell is the plain bag cell or the merge cell.
  registry.Add<ItemMergeUI>("ItemMergeUI");
  registry.Add<SlotMachineMerge>("SlotMachineMerge");
  registry.Add<MergeSuccessPopupUI>("MergeSuccessPopupUI");
}

}  // namespace swarmbreak
