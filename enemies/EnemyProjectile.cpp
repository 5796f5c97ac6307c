/*
 * Turns a contact into damage: the owner's attack is looked up when the hit lands, and the result
 * goes to the entity tagged as the player.
 */
#include "enemies/EnemyProjectile.h"

#include "battle/CharacterStatusHelper.h"
#include "battle/EnemyBase.h"
#include "battle/UnitBase.h"
#include "common/StringConst.h"
#include "engine/core/World.h"
#include "engine/pool/PoolManager.h"

namespace swarmbreak {

void EnemyProjectile::Fields(engine::FieldList<EnemyProjectile>& f) {
  f.Field("OwnerId", &EnemyProjectile::OwnerId).Field("multiplyDamage", &EnemyProjectile::multiplyDamage);
}

int EnemyProjectile::Damage() const {
  // With no lookup installed the attack counts as 1; an attack of 10 with a factor of 1.5 gives
  // 15.
  const int attack = EnemyBase::GetAttackById ? EnemyBase::GetAttackById(OwnerId) : 1;
  return CharacterStatusHelper::Nearest(static_cast<float>(attack) * multiplyDamage);
}

void EnemyProjectile::HurtHero() {
  engine::Entity* hero = world().FindWithTag(StringConst::TAG_PLAYER);
  UnitBase* unit = hero ? hero->GetComponent<UnitBase>() : nullptr;
  if (unit) unit->TakeDamage(nullptr, Damage(), 0, CriticalDamage, SkillName::NONE);
}

bool EnemyProjectile::IsSpawnedInPool() const {
  return world().System<engine::PoolManager>().IsSpawned(StringConst::POOL_MONSTER_BULLET_NAME, entity());
}

void EnemyProjectile::Despawn() {
  // A hit and a lifetime timer may both ask for the return; once the entity is back, a further
  // call does nothing.
  if (IsSpawnedInPool()) world().System<engine::PoolManager>().Despawn(entity());
}

}  // namespace swarmbreak
