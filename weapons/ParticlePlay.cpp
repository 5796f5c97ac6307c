/*
 * Restarts a pooled effect at each spawn and quiets it at each despawn. With a positive lifetime
 * two independent routines start together: one opens and closes the collider, the other returns
 * the entity to its pool. The particle system and collider are looked up once in Awake, and either
 * may be null.
 */
#include "weapons/ParticlePlay.h"

#include <string_view>

#include "common/StringConst.h"
#include "engine/core/Entity.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/pool/PoolManager.h"
#include "engine/render/ParticleSystem.h"

namespace swarmbreak {

void ParticlePlay::Fields(engine::FieldList<ParticlePlay>& f) {
  f.Field("lifeTime", &ParticlePlay::lifeTime)
      .Field("isDelayActiveCollider", &ParticlePlay::isDelayActiveCollider)
      .Field("delayTime", &ParticlePlay::delayTime)
      .Field("isDelayDisableCollider", &ParticlePlay::isDelayDisableCollider)
      .Field("delayTime2", &ParticlePlay::delayTime2);
}

void ParticlePlay::Awake() {
  particle = entity().GetComponentInChildren<engine::ParticleSystem>(true);
  collider = entity().GetComponent<engine::Collider>();
}

void ParticlePlay::SetColliderOn(bool on) {
  if (collider) collider->SetEnabled(on);
}

void ParticlePlay::OnSpawned() {
  // The collider starts off, and with no positive lifetime it stays off, because the routine that
  // turns it on is not started.
  SetColliderOn(false);
  if (particle) particle->Play();
  if (lifeTime <= 0) return;
  StartRoutine(ColliderWindow());
  StartRoutine(DespawnAtEndOfLife());
}

void ParticlePlay::OnDespawned() {
  SetColliderOn(false);
  if (particle) particle->Stop();
}

engine::Routine ParticlePlay::ColliderWindow() {
  // The window's end is counted from the spawn, so a late first wake-up does
  // not stretch it.
  const double spawnedAt = world().clock().time;
  const float activeAfter = isDelayActiveCollider ? delayTime : 0;
  if (isDelayActiveCollider) co_await engine::WaitSeconds(delayTime);
  SetColliderOn(true);
  // Without a timed end the collider stays on until OnDespawned turns it off.
  if (!isDelayDisableCollider) co_return;
  const double elapsed = world().clock().time - spawnedAt;
  // With delayTime 0.5, delayTime2 1 and a first wake-up at 0.6, the wait is 0.9, so the window
  // still ends 1.5 seconds after the spawn.
  co_await engine::WaitSeconds(static_cast<float>(activeAfter + delayTime2 - elapsed));
  SetColliderOn(false);
}

engine::Routine ParticlePlay::DespawnAtEndOfLife() {
  co_await engine::WaitSeconds(lifeTime);
  auto& pools = world().System<engine::PoolManager>();
  // Stops at the first pool that has the entity out, so it is despawned once; if none of the three
  // has it, it is left alone.
  for (std::string_view pool : {StringConst::POOL_BULLET_NAME, StringConst::POOL_FX_NAME, StringConst::POOL_ITEM_NAME}) {
    if (!pools.IsSpawned(pool, entity())) continue;
    pools.Despawn(entity());
    co_return;
  }
}

}  // namespace swarmbreak
