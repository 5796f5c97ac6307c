/*
 * Ends a shot on contact and, when a blast template is authored, spawns that blast from the bullet
 * pool where the shot stands.
 */
#include "weapons/ExplosionBullet.h"

#include "common/StringConst.h"
#include "engine/core/Entity.h"
#include "engine/core/World.h"
#include "engine/pool/PoolManager.h"
#include "engine/templates/Template.h"

namespace swarmbreak {

void ExplosionBullet::Fields(engine::FieldList<ExplosionBullet>& f) {
  f.Include<BulletBaseNew>().Field("prefabExplosion", &ExplosionBullet::prefabExplosion);
}

void ExplosionBullet::OnTriggerEnter(engine::Collider&) {
  // A shot already spent in this step leaves no second blast.
  if (!isSpawn) return;
  if (const engine::Template* blast = prefabExplosion.get())
    world().System<engine::PoolManager>().Spawn(StringConst::POOL_BULLET_NAME, *blast, transform().position(), 0);
  // Reached without a blast template too, so the contact still spends the shot.
  DespawnThis();
}

}  // namespace swarmbreak
