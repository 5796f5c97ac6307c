/*
 * Ties the store's component classes to text names in the shared registry, so it has to run before
 * a template that names one of them can be built.
 */
#include "store/StoreComponents.h"

#include "engine/templates/ComponentRegistry.h"
#include "store/InAppPurchases.h"
#include "store/DailyOffersSystem.h"
#include "store/DailyRewardSystem.h"
#include "store/InitializeAD.h"
#include "store/RewardAd.h"
#include "store/RewardedAdService.h"

namespace swarmbreak {

void RegisterStoreComponents() {
  auto& registry = engine::ComponentRegistry::Instance();
  // The strings stand apart from the C++ names: a class can be renamed freely, but changing its
  // string breaks the templates that use it.
  registry.Add<RewardedAdService>("RewardedAdService");
  registry.Add<InitializeAD>("InitializeAD");
  registry.Add<RewardAd>("RewardAd");
  registry.Add<InAppPurchases>("InAppPurchases");
  registry.Add<DailyOffersSystem>("DailyOffersSystem");
  registry.Add<DailyRewardSystem>("DailyRewardSystem");
}

}  // namespace swarmbreak
