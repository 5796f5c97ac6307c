#pragma once
#include "battle/SkillBase.h"
#include "engine/core/Entity.h"
#include "engine/templates/TemplateRef.h"

namespace swarmbreak {

// One storm that roams the screen from the skill's first level on. Every
// skill the hero learns makes a fresh storm from the hero, sized and sped by
// the bonuses of the moment; a storm that strays too far is made afresh too.
class SkillStorm : public SkillBase {
 public:
  void LevelUpChange() override;
  void OnLevelupAnySkill(engine::Component* sender, const EventParam& data) override;
  void FindOpponent() override;
  void SetDisable() override;

  // Despawns the live storm and, once learned, sends a new one out.
  void RecreateStorm();
  // Whether a storm far from the hero is made afresh.
  virtual bool KeepsStormNear() const { return true; }
  engine::Entity* Storm() const;

  void ListAuthoringFaults(std::vector<std::string>& faults) const override;

  static void Fields(engine::FieldList<SkillStorm>& f);

  engine::TemplateRef prefabBullet;
  engine::EntityRef tfStorm;
  float bulletScaleReal = 1;

 protected:
  void DespawnStorm();
};

}  // namespace swarmbreak
