#pragma once
#include "engine/templates/TemplateRef.h"
#include "weapons/MainWeaponSkill.h"

namespace swarmbreak {

// One claw strike a little ahead of the hero along its facing, lingering
// `lifeTimeBullet` seconds, or until the claw is switched off (it evolves).
// The claw strikes on its cycle whatever becomes of the hero, so long as game
// time runs. The plain claw and its evolution are two of these, each with its
// own strike.
class SkillClaw : public MainWeaponSkill {
 public:
  void Update() override;
  void FindOpponent() override;
  void CreateBullets() override;
  void LevelUpChange() override;
  void OnLevelupAnySkill(engine::Component* sender, const EventParam& data) override;

  static void Fields(engine::FieldList<SkillClaw>& f);

  engine::TemplateRef prefabBullet;
  float lifeTimeBullet = 0.4f;
  float timeRefresh = 0;
  float distance = 1.5f;
  float bulletScaleReal = 1;
};

}  // namespace swarmbreak
