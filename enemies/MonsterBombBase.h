#pragma once
#include "enemies/EnemyProjectile.h"
#include "engine/core/Vector.h"

namespace swarmbreak {

class EnemyBehavior;

// A bomb that flies to a point and bursts there, or on the hero when it
// touches it on the way; the behaviour that threw it is told of the burst.
class MonsterBombBase : public EnemyProjectile {
 public:
  void OnSpawned() override;
  void OnDespawned() override;
  void OnTriggerEnter(engine::Collider& other) override;

  // Flies linearly to `targetPos` in `lifeTime` seconds, then bursts.
  void Init(EnemyBehavior* enemyBehavior, engine::Vec3 targetPos, float lifeTime);

  static void Fields(engine::FieldList<MonsterBombBase>& f);

  bool isSpawn = false;
  bool isExplosionAfterTrigger = true;
  EnemyBehavior* enemyBehavior = nullptr;

 private:
  void FlightEnd();
  void Burst();
};

}  // namespace swarmbreak
