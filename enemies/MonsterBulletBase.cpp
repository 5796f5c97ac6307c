/*
 * Spawning arms the optional timers for lifetime and hit shapes and looks up the hero; from then
 * on contacts drive the damage. Entering hurts at once, while staying hurts again at intervals
 * measured from timeRefresh, which both paths share. A contact may also send the bullet back to
 * its pool, after which AfterTrigger lets a subclass add its own effect.
 */
#include "enemies/MonsterBulletBase.h"

#include "common/Extensions.h"
#include "common/StringConst.h"
#include "engine/core/Clock.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"

namespace swarmbreak {

void MonsterBulletBase::Fields(engine::FieldList<MonsterBulletBase>& f) {
  f.Include<EnemyProjectile>()
      .Field("lifeTime", &MonsterBulletBase::lifeTime)
      .Field("isDamageContinuous", &MonsterBulletBase::isDamageContinuous)
      .Field("timeInterval", &MonsterBulletBase::timeInterval)
      .Field("isDestroyAfterTrigger", &MonsterBulletBase::isDestroyAfterTrigger)
      .Field("colliders", &MonsterBulletBase::colliders)
      .Field("isDelayActiveCollider", &MonsterBulletBase::isDelayActiveCollider)
      .Field("delayActiveTime", &MonsterBulletBase::delayActiveTime)
      .Field("isDelayDeactiveCollider", &MonsterBulletBase::isDelayDeactiveCollider)
      .Field("delayDeactiveTime", &MonsterBulletBase::delayDeactiveTime);
}

void MonsterBulletBase::SetActiveColliders(bool isActive) {
  for (engine::Collider* shape : colliders)
    if (shape) shape->entity().SetActive(isActive);
}

void MonsterBulletBase::OnSpawned() {
  HandleLifeTime();
  HandleStatusCollider();
  engine::Entity* hero = world().FindWithTag(StringConst::TAG_PLAYER);
  target = hero ? hero->ref() : engine::EntityRef{};
  isSpawn = true;
}

void MonsterBulletBase::HandleLifeTime() {
  if (lifeTime > 0) Extensions::StartDelayAction(*this, lifeTime, [this] { Despawn(); });
}

void MonsterBulletBase::HandleStatusCollider() {
  if (isDelayActiveCollider) {
    SetActiveColliders(false);
    // Both delays count from the spawn: with 0.5 to switch on and 2 to switch off, the shapes are
    // active from 0.5 to 2 seconds.
    Extensions::StartDelayAction(*this, delayActiveTime, [this] { SetActiveColliders(true); });
  }
  if (isDelayDeactiveCollider)
    Extensions::StartDelayAction(*this, delayDeactiveTime, [this] { SetActiveColliders(false); });
}

void MonsterBulletBase::OnDespawned() { isSpawn = false; }

void MonsterBulletBase::OnTriggerEnter(engine::Collider& other) {
  if (other.entity().layer() == LAYER_AGAINST_BULLET) {
    // A blocking object can take the bullet, but neither damage nor AfterTrigger follows.
    if (isDestroyAfterTrigger) Despawn();
    return;
  }
  HurtHero();
  // A lasting zone counts its first hit as the start of its rhythm.
  if (isDamageContinuous) timeRefresh = engine::Time::time();
  if (!isDestroyAfterTrigger) return;
  // The return comes first, so an AfterTrigger override must not rely on the bullet still being
  // out.
  Despawn();
  AfterTrigger();
}

void MonsterBulletBase::OnTriggerStay(engine::Collider&) {
  if (!isDamageContinuous) return;
  const float now = engine::Time::time();
  // After a hit at 1.00 with an interval of 0.33, a contact at 1.30 is ignored and one at 1.34
  // hurts; the next wait then counts from 1.34.
  if (now - timeRefresh <= timeInterval) return;
  timeRefresh = now;
  HurtHero();
}

}  // namespace swarmbreak
