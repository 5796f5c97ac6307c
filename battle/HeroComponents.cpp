/*
 * Binds four component types to the names templates use for them. The strings are the contract
 * with template data, so renaming one here breaks templates that still use the old name.
 */
#include "battle/HeroComponents.h"

#include "battle/CameraFollower.h"
#include "battle/EnvironmentSystem.h"
#include "battle/GeneralMap.h"
#include "battle/MainCharacter.h"
#include "engine/templates/ComponentRegistry.h"

namespace swarmbreak {

void RegisterHeroComponents() {
  auto& registry = engine::ComponentRegistry::Instance();
  registry.Add<MainCharacter>("MainCharacter");
  registry.Add<CameraFollower>("CameraFollower");
  registry.Add<GeneralMap>("GeneralMap");
  registry.Add<EnvironmentSystem>("EnvironmentSystem");
}

}  // namespace swarmbreak
