#include "home/HomeComponents.h"

#include "engine/templates/ComponentRegistry.h"
#include "home/BannersSnap.h"
#include "home/BgLooping.h"
#include "home/BuyStaminaPopup.h"
#include "home/CampaignPopupUI.h"
#include "home/ChapterChestPopup.h"
#include "home/GroupItemRewardPopup.h"
#include "home/ItemChapterChest.h"
#include "home/MenuPopup.h"
#include "home/PatrolPopupUI.h"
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
  registry.Add<ChapterChestPopup>("ChapterChestPopup");
  registry.Add<ItemChapterChest>("ItemChapterChest");
  registry.Add<PatrolPopupUI>("PatrolPopupUI");
  registry.Add<GroupItemRewardPopup>("GroupItemRewardPopup");
  registry.Add<BuyStaminaPopup>("BuyStaminaPopup");
  registry.Add<BannersSnap>("BannersSnap");
  registry.Add<BgLooping>("BgLooping");
  registry.Add<GameSystem>("GameSystem");
}

}  // namespace swarmbreak
