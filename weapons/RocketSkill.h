#pragma once
#include <limits>

#include "battle/SkillBase.h"
#include "engine/templates/TemplateRef.h"

namespace swarmbreak {

// The grenade launcher: volleys lobbed at the nearest opponent in three lanes
// two units apart, every grenade landing after one second and leaving a
// blast. The speed bonuses lengthen the throw, never the flight time. The
// evolved launcher is this weapon with its own grenades and lists.
class RocketSkill : public SkillBase {
 public:
  static constexpr int MaxGrenades = 9;
  static constexpr float LaneGap = 2;
  static constexpr float FlightSeconds = 1;

  void Update() override;
  void FindOpponent() override;
  void CreateBullets() override;
  void OnLevelupAnySkill(engine::Component* sender, const EventParam& data) override;

  static void Fields(engine::FieldList<RocketSkill>& f);

  engine::TemplateRef prefabGrenade;
  engine::TemplateRef prefabExplorer;
  float timeRefresh = -std::numeric_limits<float>::infinity();
  float lifeTimeBullet = 0.7f;
  float bulletSpeed = 7;
  float bulletScaleReal = 1;
  float bulletSpeedReal = 7;

 private:
  void Lob(const engine::Template& grenade, engine::Vec3 offset);
};

}  // namespace swarmbreak
