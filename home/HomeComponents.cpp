#include "home/HomeComponents.h"

#include "engine/templates/ComponentRegistry.h"
#include "home/BannersSnap.h"
#include "home/BgLooping.h"
#include "home/BuyStaminaPopup.h"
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
  registry.Add<BannersSnap>("BannersSnap");
  registry.Add<BgLooping>("BgLooping");
  registry.Add<GameSystem>("GameSystem");
}

}  // namespace swarmbreak
