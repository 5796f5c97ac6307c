/*
 * Ties each class to a string key in the shared component registry, so changing a key breaks
 * templates that name it.
 */
#include "battle/SpawnerComponents.h"

#include "battle/BoxUnit.h"
#include "battle/GiftBoxSpawner.h"
#include "battle/SpawnerManager.h"
#include "engine/templates/ComponentRegistry.h"

namespace swarmbreak {

void RegisterSpawnerComponents() {
  auto& registry = engine::ComponentRegistry::Instance();
  registry.Add<SpawnerManager>("SpawnerManager");
  registry.Add<GiftBoxSpawner>("GiftBoxSpawner");
  registry.Add<BoxUnit>("BoxUnit");
}

}  // namespace swarmbreak
