#pragma once
#include "engine/core/Vector.h"

namespace engine {
class Entity;
class Prefab;
class Transform;
}  // namespace engine

namespace swarmbreak {

class SkillBase;

// How weapons place their shots: out of "Bullet" at the skill (which follows
// the hero) unturned, grown by the skill's bullet scale from a base the
// weapon keeps, pointed along their flight, and put back only while out.
class WeaponShots {
 public:
  // At the skill's world position with no rotation.
  static engine::Entity* SpawnAtSkill(const SkillBase& skill, const engine::Prefab& shot);
  // The base scale (the origin scale recorded at spawn, or the template's)
  // times the skill's bullet scale. A weapon that records the origin puts
  // it back before despawning, so pooled shots never pile up scaling.
  static void ScaleBySkill(engine::Transform& shot, engine::Vec3 baseScale, const SkillBase& skill);
  // The shot's right axis along `direction`; PointUp turns its up axis instead.
  static void PointAlong(engine::Transform& shot, engine::Vec2 direction);
  static void PointUp(engine::Transform& shot, engine::Vec2 direction);
  // Whether the shot is still out of "Bullet": a flight's end acts only then,
  // because the shot may have ended itself on contact.
  static bool IsOut(const engine::Entity& shot);
  // Back to "Bullet" when still out; false when it already was back.
  static bool DespawnIfOut(engine::Entity& shot);
};

}  // namespace swarmbreak
