#pragma once
#include <vector>

#include "battle/SkillBase.h"
#include "engine/core/Entity.h"
#include "engine/core/Routine.h"
#include "engine/templates/TemplateRef.h"

namespace swarmbreak {

// Yoyos thrown 80 ms apart to random points around the hero, easing out, then
// reeled back in a straight line, every frame toward wherever the hero is
// now; the next throw is timed from the moment the last one is back. With
// `isExplosion` the returning yoyos leave blasts behind them, all at once at
// most every `burnTimeInterval`. The evolved yoyo is this weapon with its own
// yoyos and lists.
class SkillYoyo : public SkillBase {
 public:
  static constexpr float StepWaitMs = 80;
  static constexpr float MinThrowDistance = 2.25f;
  static constexpr float ArrivalDistance = 0.5f;
  // The way out is this much faster than the way back.
  static constexpr float OutwardSpeedUp = 1.1f;

  void Update() override;
  void OnDisable() override;
  void FindOpponent() override;
  void CreateBullets() override;
  void OnLevelupAnySkill(engine::Component* sender, const EventParam& data) override;

  static void Fields(engine::FieldList<SkillYoyo>& f);

  engine::TemplateRef prefabBullet;
  bool isExplosion = false;
  engine::TemplateRef prefabExplosion;
  engine::Vec3 rdPos;
  float timeRefresh = 5;
  float bulletSpeed = 6;
  float bulletSpeedReal = 6;
  float bulletScaleReal = 1;
  std::vector<engine::EntityRef> bulletsReturn;  // on their way back, in arrival-test order
  std::vector<engine::EntityRef> bullets;        // thrown and not yet back
  float lastTimeBurn = 0;
  float burnTimeInterval = 0.2f;

 private:
  static engine::Routine Throw(engine::World& world, engine::EntityRef self);
  void ThrowOne();
  void StartReturn(engine::Entity& yoyo);
  engine::Vec3 OriginScale() const;

  bool throwing_ = false;  // a throw's yoyos are still leaving
  void Reel();
};

}  // namespace swarmbreak
