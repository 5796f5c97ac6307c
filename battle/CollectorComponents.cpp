/*
 * Registers three components under the names by which templates refer to them; a template can use
 * one of these names only after this has run.
 */
#include "battle/CollectorComponents.h"

#include "battle/CollectorBase.h"
#include "battle/RotateItem.h"
#include "battle/UnablePhysicMoving.h"
#include "engine/templates/ComponentRegistry.h"

namespace swarmbreak {

void RegisterCollectorComponents() {
  auto& registry = engine::ComponentRegistry::Instance();
  registry.Add<CollectorBase>("CollectorBase");
  registry.Add<UnablePhysicMoving>("UnablePhysicMoving");
  registry.Add<RotateItem>("RotateItem");
}

}  // namespace swarmbreak
