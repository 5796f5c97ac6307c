#pragma once
#include <string_view>

#include "engine/core/Component.h"
#include "engine/templates/FieldList.h"

namespace swarmbreak {

// Base of everything a boss throws at the hero. The damage is not the
// projectile's own: it is the attack the wave spawner registered for the
// owner's id, times this projectile's factor, and it only ever hurts the hero.
class EnemyProjectile : public engine::Component {
 public:
  // Objects on this physics layer stop projectiles without being hurt.
  static constexpr int LAYER_AGAINST_BULLET = 16;
  static constexpr float CriticalDamage = 1.5f;

  void Init(int ownerId) { OwnerId = ownerId; }

  // nearest(attack of the owner × factor); 1 stands for an owner no record names.
  int Damage() const;
  // Back to "MonsterBullet" when that pool has it out; otherwise nothing.
  virtual void Despawn();

  static void Fields(engine::FieldList<EnemyProjectile>& f);

  int OwnerId = 0;
  float multiplyDamage = 1;

 protected:
  // The hero takes the damage, with no owner and no critical hit.
  void HurtHero();
  bool IsSpawnedInPool() const;
};

}  // namespace swarmbreak
