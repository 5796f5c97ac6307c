#pragma once
#include "battle/SkillBase.h"
#include "engine/templates/TemplateRef.h"

namespace swarmbreak {

// The evolved laser's scatter: every shot flies to a point of its own drawn
// at random on screen, well clear of the hero, and bursts there. The cycle's
// stamp is taken a second after the shots leave.
class SkillLaserS_2 : public SkillBase {
 public:
  static constexpr float MinShotDistance = 2.25f;
  static constexpr float StampDelaySeconds = 1;

  void Update() override;
  void FindOpponent() override;
  void CreateBullets() override;
  void OnLevelupAnySkill(engine::Component* sender, const EventParam& data) override;

  static void Fields(engine::FieldList<SkillLaserS_2>& f);

  engine::TemplateRef prefabBullet;
  engine::TemplateRef prefabExplosion;
  engine::Vec3 rdPos;
  float timeRefresh = 5;
  float bulletSpeed = 5;
  float bulletSpeedReal = 5;
  float bulletScaleReal = 1;
};

}  // namespace swarmbreak
