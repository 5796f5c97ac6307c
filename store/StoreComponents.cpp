#include "store/StoreComponents.h"

#include "engine/templates/ComponentRegistry.h"
#include "store/RewardedAdService.h"

namespace swarmbreak {

void RegisterStoreComponents() { engine::ComponentRegistry::Instance().Add<RewardedAdService>("RewardedAdService"); }

}  // namespace swarmbreak
