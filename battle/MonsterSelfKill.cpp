#include "battle/MonsterSelfKill.h"

#include "engine/core/Entity.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Layers.h"

namespace swarmbreak {

void MonsterSelfKill::Fields(engine::FieldList<MonsterSelfKill>& f) {
  f.Include<MonsterBase>().Field("prefabExplosion", &MonsterSelfKill::prefabExplosion);
}

void MonsterSelfKill::OnCollisionEnter(engine::Collider& other) {
  if (!IsAlive() || other.entity().layer() != engine::Layers::NameToLayer(HeroLayer)) return;
  // The touch that sets it off is the contact hit the hero takes from it.
  OnCollisionStay(other);
  Die();
}

void MonsterSelfKill::Die() {
  if (isDying) return;
  isDying = true;
  SetHpRemaining(0);
  SwitchOffPhysics();
  const engine::Vec3 at = transform().position();
  Drop();
  DespawnThis();
  CountKill();
  SpawnEffect(prefabExplosion, at, 0);
}

}  // namespace swarmbreak
