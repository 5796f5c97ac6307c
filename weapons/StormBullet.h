#pragma once
#include "common/EdgeScreenType.h"
#include "common/EventParam.h"
#include "weapons/BulletBase.h"

namespace swarmbreak {

class SkillStorm;

// The one storm of a storm skill: it roams the screen for good, bouncing off
// its edges and grinding through every monster it crosses (its tag hurts on
// entry and again while it touches). When it strays too far from the hero,
// a skill that keeps its storm near makes a fresh one.
class StormBullet : public BulletBase {
 public:
  void OnSpawned() override;
  void OnDespawned() override;
  // A storm still out when the battle ends is destroyed without being despawned.
  void OnDestroy() override;
  void Init(SkillBase* owner) override;
  // The skill has already sized it.
  void ScaleBySkill() override {}
  void FixedUpdate() override;
  // A storm passes through whatever it touches.
  void OnTriggerEnter(engine::Collider&) override {}

  static void Fields(engine::FieldList<StormBullet>& f);

  engine::Vec3 direct;
  float lastTimeReflect = 0;
  float cdReflect = 0.2f;
  EdgeScreenType lastEdge = EdgeScreenType::NONE;
  float bulletSpeedReal = 5;
  SkillStorm* skillStorm = nullptr;  // set when its skill keeps it near the hero
  float removeDistance = 16;

 private:
  void OnLevelupAnySkill(engine::Component* sender, const EventParam& data);
  void Reflect();
};

}  // namespace swarmbreak
