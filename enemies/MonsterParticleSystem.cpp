/*
 * Finds the particle system once, on the entity itself or else among its children, and restarts
 * the effect before the ordinary bullet spawn work.
 */
#include "enemies/MonsterParticleSystem.h"

#include "engine/core/Entity.h"
#include "engine/render/ParticleSystem.h"

namespace swarmbreak {

void MonsterParticleSystem::Fields(engine::FieldList<MonsterParticleSystem>& f) { f.Include<MonsterBulletBase>(); }

void MonsterParticleSystem::Awake() {
  particle = entity().GetComponent<engine::ParticleSystem>();
  if (!particle) particle = entity().GetComponentInChildren<engine::ParticleSystem>(true);
}

void MonsterParticleSystem::OnSpawned() {
  // Without a particle system the bullet still works, just without this effect.
  if (particle) particle->Play();
  MonsterBulletBase::OnSpawned();
}

}  // namespace swarmbreak
