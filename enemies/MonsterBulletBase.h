#pragma once
#include <vector>

#include "enemies/EnemyProjectile.h"
#include "engine/core/Entity.h"

namespace engine {
class Collider;
}

namespace swarmbreak {

// A boss's ordinary bullet or hit zone: it hurts the hero on touching it (or
// keeps hurting while the hero stands in it), may go on its first contact,
// may live a fixed time, and may switch its hit shapes on or off after a delay.
class MonsterBulletBase : public EnemyProjectile {
 public:
  virtual void SetActiveColliders(bool isActive);
  void OnSpawned() override;
  virtual void HandleStatusCollider();
  virtual void HandleLifeTime();
  void OnDespawned() override;
  void OnTriggerEnter(engine::Collider& other) override;
  virtual void AfterTrigger() {}
  void OnTriggerStay(engine::Collider& other) override;

  static void Fields(engine::FieldList<MonsterBulletBase>& f);

  float lifeTime = -1;  // seconds; 0 or less is no limit
  bool isDamageContinuous = false;
  float timeInterval = 0.33f;
  float timeRefresh = 0;
  engine::EntityRef target;
  bool isSpawn = false;
  bool isDestroyAfterTrigger = true;
  std::vector<engine::Collider*> colliders;
  bool isDelayActiveCollider = false;
  float delayActiveTime = 0;
  bool isDelayDeactiveCollider = false;
  float delayDeactiveTime = 0;
};

}  // namespace swarmbreak
