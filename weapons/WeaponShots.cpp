/*
 * Takes shots from the bullet pool, sizes and turns them, and returns them, reaching the pool
 * manager through the entity's own world.
 */
#include "weapons/WeaponShots.h"

#include "battle/SkillBase.h"
#include "common/StringConst.h"
#include "engine/core/Entity.h"
#include "engine/core/World.h"
#include "engine/pool/PoolManager.h"
#include "weapons/BulletStats.h"

namespace swarmbreak {
namespace {
engine::PoolManager& Pools(const engine::Entity& any) { return any.world().System<engine::PoolManager>(); }
}  // namespace

engine::Entity* WeaponShots::SpawnAtSkill(const SkillBase& skill, const engine::Prefab& shot) {
  return Pools(skill.entity()).Spawn(StringConst::POOL_BULLET_NAME, shot, skill.transform().position(), 0);
}

void WeaponShots::ScaleBySkill(engine::Transform& shot, engine::Vec3 baseScale, const SkillBase& skill) {
  // This sets the scale outright, so repeated calls do not add up as long as the base is unscaled.
  shot.SetLocalScale(baseScale * BulletStats::Scale(skill));
}

void WeaponShots::PointAlong(engine::Transform& shot, engine::Vec2 direction) { shot.SetRight(direction); }

void WeaponShots::PointUp(engine::Transform& shot, engine::Vec2 direction) {
  // A near-zero direction has no angle, so the shot keeps its rotation.
  if (direction.SqrMagnitude() < 1e-12f) return;
  // The up axis lies 90 degrees ahead of the right axis: direction (0,1) has angle 90 and needs
  // rotation 0.
  shot.SetRotation(direction.Angle() - 90.0f);
}

bool WeaponShots::IsOut(const engine::Entity& shot) {
  return Pools(shot).IsSpawned(StringConst::POOL_BULLET_NAME, shot);
}

bool WeaponShots::DespawnIfOut(engine::Entity& shot) {
  // A second call for the same returned shot stops here, so it is not despawned twice.
  if (!IsOut(shot)) return false;
  Pools(shot).Despawn(shot);
  return true;
}

}  // namespace swarmbreak
