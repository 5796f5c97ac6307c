#pragma once
#include <array>

#include "battle/SkillBase.h"
#include "engine/templates/TemplateRef.h"

namespace swarmbreak {

// Two meteors striking opposite each other on a circle about the hero, the
// pair sweeping clockwise (up, right, down, left) a quarter turn every
// quarter of `timeMoveCircle`; the circle widens with the bullet scale.
class MegaMeteorSkill : public SkillBase {
 public:
  void Update() override;
  void OnLevelupAnySkill(engine::Component* sender, const EventParam& data) override;
  void CreateBullets() override;

  // Where the two meteors of a strike made now would land, about the skill.
  std::array<engine::Vec3, 2> ImpactOffsets() const;

  void ListAuthoringFaults(std::vector<std::string>& faults) const override;

  static void Fields(engine::FieldList<MegaMeteorSkill>& f);

  engine::TemplateRef prefabBullet;
  float timeMoveCircle = 5;
  float timeMoveLine = 5.0f / 4;
  float timeRefresh = 0;
  float bulletScaleReal = 1;
  float distanceBulletToCharacter = 2;
  float curDistanceBulletToCharacter = 2;
  std::array<engine::Vec3, 4> directs{engine::Vec3{0, 1, 0}, engine::Vec3{1, 0, 0}, engine::Vec3{0, -1, 0},
                                      engine::Vec3{-1, 0, 0}};
  int curLineId = 0;
  float lastTimeUpdateLine = 0;
};

}  // namespace swarmbreak
