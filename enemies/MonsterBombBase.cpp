#include "enemies/MonsterBombBase.h"

#include <cstdint>

#include "enemies/EnemyBehavior.h"
#include "engine/core/Entity.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"

namespace swarmbreak {

void MonsterBombBase::Fields(engine::FieldList<MonsterBombBase>& f) {
  f.Include<EnemyProjectile>().Field("isExplosionAfterTrigger", &MonsterBombBase::isExplosionAfterTrigger);
}

void MonsterBombBase::OnSpawned() { isSpawn = true; }

// A bomb that burst on the hero stops flying: one burst per bomb, and the
// next spawn of this instance starts with no flight of the last one left.
void MonsterBombBase::OnDespawned() {
  isSpawn = false;
  engine::Tweens::Kill(reinterpret_cast<uintptr_t>(this));
}

void MonsterBombBase::Init(EnemyBehavior* behavior, engine::Vec3 targetPos, float lifeTime) {
  enemyBehavior = behavior;
  engine::Tweens::Move(transform(), targetPos, lifeTime)
      .SetEase(engine::Ease::Linear)
      .SetId(reinterpret_cast<uintptr_t>(this))
      .OnComplete([this] { FlightEnd(); });
}

void MonsterBombBase::FlightEnd() {
  if (enemyBehavior) enemyBehavior->Explosion(transform().position());
  Despawn();
}

// Walls that stop shots (the cage's) are not the hero: a bomb crossing one
// bursts there without hurting anybody.
void MonsterBombBase::OnTriggerEnter(engine::Collider& other) {
  if (other.entity().layer() != LAYER_AGAINST_BULLET) HurtHero();
  if (isExplosionAfterTrigger) Burst();
}

void MonsterBombBase::Burst() {
  const engine::Vec3 at = transform().position();
  Despawn();
  if (enemyBehavior) enemyBehavior->Explosion(at);
}

}  // namespace swarmbreak
