/*
 * Ties each monster class to the string templates name it by, so changing a string here breaks the
 * templates that use it.
 */
#include "battle/MonsterComponents.h"

#include "battle/MonsterBase.h"
#include "battle/MonsterSelfKill.h"
#include "battle/MonsterShoot1.h"
#include "engine/templates/ComponentRegistry.h"

namespace swarmbreak {

void RegisterMonsterComponents() {
  auto& registry = engine::ComponentRegistry::Instance();
  registry.Add<MonsterBase>("MonsterBase");
  registry.Add<MonsterSelfKill>("MonsterSelfKill");
  registry.Add<MonsterShoot1>("MonsterShoot1");
}

}  // namespace swarmbreak
