/*
 * Switches a pooled shot's collider and isSpawn flag together as it leaves and re-enters the pool.
 */
#include "weapons/BulletBaseNew.h"

#include "common/StringConst.h"
#include "engine/core/Entity.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/pool/PoolManager.h"

namespace swarmbreak {

void BulletBaseNew::Fields(engine::FieldList<BulletBaseNew>& f) { f.Field("skillName", &BulletBaseNew::skillName); }

void BulletBaseNew::Awake() {
  collider = entity().GetComponent<engine::Collider>();
  if (collider) collider->SetEnabled(false);
}

void BulletBaseNew::OnSpawned() {
  if (collider) collider->SetEnabled(true);
  isSpawn = true;
}

void BulletBaseNew::OnDespawned() {
  if (collider) collider->SetEnabled(false);
  isSpawn = false;
}

void BulletBaseNew::DespawnThis() {
  auto& pools = world().System<engine::PoolManager>();
  // Both the flag and the pool must agree that the shot is out, so a second call does nothing.
  if (!isSpawn || !pools.IsSpawned(StringConst::POOL_BULLET_NAME, entity())) return;
  // Undoes any scaling, so the shot enters the pool at unit scale.
  transform().SetLocalScale(engine::Vec3::One());
  pools.Despawn(entity());
}

}  // namespace swarmbreak
