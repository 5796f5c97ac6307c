#pragma once
#include "battle/SkillBase.h"
#include "engine/core/Entity.h"
#include "engine/templates/TemplateRef.h"

namespace swarmbreak {

// A beam fixed to the hero for good, renewed at each level gained; it turns
// by its own template's motion and hurts on entry and again while it touches.
class SkillLaserS : public SkillBase {
 public:
  void LevelUpChange() override;
  void DisableSkill() override;
  void SetDisable() override { DisableSkill(); }

  void ListAuthoringFaults(std::vector<std::string>& faults) const override;

  static void Fields(engine::FieldList<SkillLaserS>& f);

  engine::TemplateRef prefabLaser;
  engine::EntityRef tfLaser;

 private:
  void DespawnLaser();
};

}  // namespace swarmbreak
