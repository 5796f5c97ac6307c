/*
 * Sizes a pooled area from its recorded scale in Init and puts that scale back on despawn. A
 * contact may switch the collider off, and Init switches it on again, so each reuse needs that
 * call.
 */
#include "weapons/ParticleTrigger.h"

#include "engine/core/Entity.h"
#include "engine/physics/Collider.h"
#include "weapons/BulletStats.h"

namespace swarmbreak {

void ParticleTrigger::Fields(engine::FieldList<ParticleTrigger>& f) {
  f.Field("isDuringDamage", &ParticleTrigger::isDuringDamage);
}

void ParticleTrigger::Awake() {
  collider = entity().GetComponent<engine::Collider>();
  originScale = transform().localScale();
}

void ParticleTrigger::Init(SkillBase* skill) {
  owner = skill;
  // Multiplies the recorded scale, not the current one, so repeated calls do not compound.
  transform().SetLocalScale(originScale * (owner ? BulletStats::Scale(*owner) : 1.0f));
  if (collider) collider->SetEnabled(true);
}

void ParticleTrigger::OnTriggerEnter(engine::Collider&) {
  if (!isDuringDamage && collider) collider->SetEnabled(false);
}

void ParticleTrigger::OnDespawned() { transform().SetLocalScale(originScale); }

}  // namespace swarmbreak
