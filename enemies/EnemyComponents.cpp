/*
 * Adds the enemy component types to the engine's shared component registry, each under a string
 * name. It covers the bosses, their cage, their behaviours and the things they throw.
 */
#include "enemies/EnemyComponents.h"

#include "enemies/B_Meteor.h"
#include "enemies/BirdCage.h"
#include "enemies/BossAimShoot.h"
#include "enemies/BossBehaviorDash.h"
#include "enemies/BossBehaviorTideBullet.h"
#include "enemies/BulletSpread.h"
#include "enemies/DropBombBehavior.h"
#include "enemies/FireRocketAutomatic.h"
#include "enemies/IdleBehavior.h"
#include "enemies/ItemOfBoss.h"
#include "enemies/MonsterBombBase.h"
#include "enemies/MonsterParticleSystem.h"
#include "enemies/MovingRandomBehavior.h"
#include "enemies/RobotBoss.h"
#include "enemies/RocketFollow.h"
#include "enemies/RocketJump.h"
#include "enemies/ThorBoss.h"
#include "enemies/ThrowItemAroundBehavior.h"
#include "enemies/TideBulletBehavior.h"
#include "engine/templates/ComponentRegistry.h"

namespace swarmbreak {

// Must run before anything looks these names up in the registry, since a type is known there only
// once it has been added. A new enemy component needs its own line here as well as its include.
void RegisterEnemyComponents() {
  auto& registry = engine::ComponentRegistry::Instance();
  // The string is separate from the class, so renaming the class leaves the registered name as it
  // was, and content that uses the name keeps matching only while the string stays unchanged.
  registry.Add<BossCharacter>("BossCharacter");
  registry.Add<RobotBoss>("RobotBoss");
  registry.Add<ThorBoss>("ThorBoss");
  registry.Add<BirdCage>("BirdCage");
  registry.Add<ItemOfBoss>("ItemOfBoss");
  registry.Add<IdleBehavior>("IdleBehavior");
  registry.Add<MovingRandomBehavior>("MovingRandomBehavior");
  registry.Add<BossBehaviorDash>("BossBehaviorDash");
  registry.Add<BossAimShoot>("BossAimShoot");
  registry.Add<BulletSpread>("BulletSpread");
  registry.Add<B_Meteor>("B_Meteor");
  registry.Add<DropBombBehavior>("DropBombBehavior");
  registry.Add<FireRocketAutomatic>("FireRocketAutomatic");
  registry.Add<RocketJump>("RocketJump");
  registry.Add<ThrowItemAroundBehavior>("ThrowItemAroundBehavior");
  registry.Add<TideBulletBehavior>("TideBulletBehavior");
  registry.Add<BossBehaviorTideBullet>("BossBehaviorTideBullet");
  registry.Add<EnemyProjectile>("EnemyProjectile");
  registry.Add<MonsterBulletBase>("MonsterBulletBase");
  registry.Add<MonsterParticleSystem>("MonsterParticleSystem");
  registry.Add<MonsterBombBase>("MonsterBombBase");
  registry.Add<RocketFollow>("RocketFollow");
}

}  // namespace swarmbreak
