/*
 * Fills the shared component registry with the battle's component types, so that templates can
 * create them by name. The groups with a registration function of their own are added through it,
 * and the types that belong to no group follow here one by one.
 */
#include "battle/BattleComponents.h"

#include "battle/BombFlash.h"
#include "battle/CollectorComponents.h"
#include "battle/CooldownBarSprite.h"
#include "battle/FindOpponentSystem.h"
#include "battle/FloatingDamage.h"
#include "battle/HealingDamage.h"
#include "battle/HeroComponents.h"
#include "battle/HpBarSprite.h"
#include "battle/HudComponents.h"
#include "battle/InGameManager.h"
#include "battle/MonsterComponents.h"
#include "battle/ShowerCooldownBar.h"
#include "battle/ShowerHpBar.h"
#include "battle/SkillComponents.h"
#include "battle/SpawnerComponents.h"
#include "engine/templates/ComponentRegistry.h"

namespace swarmbreak {

void RegisterBattleComponents() {
  RegisterHeroComponents();
  RegisterMonsterComponents();
  RegisterSpawnerComponents();
  RegisterSkillComponents();
  RegisterCollectorComponents();
  RegisterHudComponents();
  auto& registry = engine::ComponentRegistry::Instance();
  // The string is the key a template uses, not something derived from the class, so renaming a
  // class here leaves templates working while changing the string breaks those that name it.
  registry.Add<FloatingDamage>("FloatingDamage");
  registry.Add<HealingDamage>("HealingDamage");
  registry.Add<HpBarSprite>("HpBarSprite");
  registry.Add<ShowerHpBar>("ShowerHpBar");
  registry.Add<CooldownBarSprite>("CooldownBarSprite");
  registry.Add<ShowerCooldownBar>("ShowerCooldownBar");
  registry.Add<FindOpponentSystem>("FindOpponentSystem");
  registry.Add<InGameManager>("InGameManager");
  registry.Add<BombFlash>("BombFlash");
}

}  // namespace swarmbreak
