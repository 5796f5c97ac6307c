#pragma once
#include <limits>

#include "battle/SkillBase.h"
#include "engine/core/Entity.h"
#include "engine/core/Routine.h"
#include "engine/templates/TemplateRef.h"

namespace engine {
class Rigidbody2D;
class Transform;
}  // namespace engine

namespace swarmbreak {

// A fire drone trailing the hero on a spring: each volley it looses fireballs
// 100 ms apart at the nearest monster, each toward where the monster stands
// at its own step, bursting where it lands. The drone comes with the first
// level and goes when the weapon is switched off.
class SkillFireball : public SkillBase {
 public:
  static constexpr float StepWaitMs = 100;

  void Update() override;
  void OnDisable() override;
  void FindOpponent() override;
  void CreateBullets() override;
  void LevelUp() override;
  void OnLevelupAnySkill(engine::Component* sender, const EventParam& data) override;

  engine::Entity* Drone() const;

  static void Fields(engine::FieldList<SkillFireball>& f);

  engine::TemplateRef prefabDrone;
  engine::Rigidbody2D* rigidFollow = nullptr;  // the hero's body when not authored
  engine::EntityRef tfDrone;
  engine::TemplateRef prefabBullet;
  engine::TemplateRef prefabExplorer;
  float timeRefresh = -std::numeric_limits<float>::infinity();
  float bulletSpeed = 7;
  float bulletScaleReal = 1;
  float bulletSpeedReal = 7;
  engine::EntityRef tfTarget;

 private:
  static engine::Routine Volley(engine::World& world, engine::EntityRef self);
  void CreateDrone();
  void Loose(const engine::Entity& drone, engine::Vec3 target);
};

}  // namespace swarmbreak
