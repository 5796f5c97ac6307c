/*
 * Carries a pooled shot from spawn to its end, with the collider on only in between. Init has to
 * follow each spawn: it sets isActive, without which DespawnThis does nothing.
 */
#include "weapons/BulletBase.h"

#include "common/StringConst.h"
#include "engine/core/Entity.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/pool/PoolManager.h"
#include "weapons/BulletStats.h"

namespace swarmbreak {

void BulletBase::Fields(engine::FieldList<BulletBase>& f) { f.Field("speed", &BulletBase::speed); }

void BulletBase::Awake() {
  collider = entity().GetComponent<engine::Collider>();
  if (collider) collider->SetEnabled(false);
}

void BulletBase::OnSpawned() {
  if (collider) collider->SetEnabled(true);
}

void BulletBase::OnDespawned() {
  if (collider) collider->SetEnabled(false);
}

void BulletBase::Init(SkillBase* skill) {
  owner = skill;
  // A shot without an owner flies at its authored speed and keeps its scale.
  curSpeed = owner ? BulletStats::MoveSpeed(speed, *owner) : speed;
  ScaleBySkill();
  isActive = true;
}

void BulletBase::ScaleBySkill() {
  originScale = transform().localScale();
  if (owner) transform().SetLocalScale(originScale * BulletStats::Scale(*owner));
}

void BulletBase::OnTriggerEnter(engine::Collider&) { DespawnThis(); }

void BulletBase::DespawnThis() {
  if (!isActive) return;
  // Cleared before the pool is called, so a further call made during the despawn returns at once.
  isActive = false;
  world().System<engine::PoolManager>().Get(StringConst::POOL_BULLET_NAME).Despawn(entity());
  transform().SetLocalScale(originScale);
  curSpeed = speed;
}

}  // namespace swarmbreak
