#include "home/HomeComponents.h"

#include "engine/templates/ComponentRegistry.h"
#include "home/BannersSnap.h"
#include "home/BgLooping.h"
#include "home/BuyStaminaPopup.h"
#include "home/GachaItemResultUI.h"
#include "home/GachaRewardItemMini.h"
#include "home/ItemGemPack.h"
#include "home/ItemShopGacha.h"
#include "home/ItemShopStandard.h"
#include "home/ShopPopupUI.h"
#include "home/CampaignPopupUI.h"
#include "home/MenuPopup.h"
#include "home/SelectChapterPopupUI.h"
#include "home/UIManagerHome.h"
#include "progression/GameSystem.h"

namespace swarmbreak {

void RegisterHomeComponents() {
  auto& registry = engine::ComponentRegistry::Instance();
  registry.Add<UIManagerHome>("UIManagerHome");
  registry.Add<MenuPopup>("MenuPopup");
  registry.Add<CampaignPopupUI>("CampaignPopupUI");
  registry.Add<SelectChapterPopupUI>("SelectChapterPopupUI");
  registry.Add<BuyStaminaPopup>("BuyStaminaPopup");
  registry.Add<ShopPopupUI>("ShopPopupUI");
  registry.Add<ItemShopGacha>("ItemShopGacha");
  registry.Add<ItemGemPack>("ItemGemPack");
  registry.Add<ItemShopStandard>("ItemShopStandard");
  registry.Add<GachaItemResultUI>("GachaItemResultUI");
  registry.Add<GachaRewardItemMini>("GachaRewardItemMini");
  registry.Add<BannersSnap>("BannersSnap");
  registry.Add<BgLooping>("BgLooping");
  registry.Add<GameSystem>("GameSystem");
}

}  // namespace swarmbreak
