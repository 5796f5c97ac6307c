#pragma once
#include <vector>

#include "battle/SkillBase.h"
#include "engine/templates/TemplateRef.h"

namespace swarmbreak {

class GroupShield;

// Blades that circle the hero: each level brings its own blade group, made
// afresh whenever the skill gains a level and when the hero comes back to
// life, and gone while the hero lies dead.
class ShieldSkill : public SkillBase {
 public:
  void OnEnable() override;
  void OnDisable() override;
  void LevelUpChange() override;
  void OnLevelupAnySkill(engine::Component* sender, const EventParam& data) override;

  // The blade group of the current level; none beyond the authored list.
  const engine::Template* CurPrefabShield() const;
  // How long the blades stay out at the current level.
  float CurActiveTime() const;
  void CreateGroup();
  void DestroyGroup();

  void ListAuthoringFaults(std::vector<std::string>& faults) const override;

  static void Fields(engine::FieldList<ShieldSkill>& f);

  std::vector<engine::TemplateRef> prefabShieldsByLevel;
  std::vector<float> ActiveTimeByLevel;
  GroupShield* curGroup = nullptr;
  float bulletScaleReal = 1;  // the blades keep their authored size

 private:
  void OnCharacterDie(engine::Component* sender, const EventParam& data);
  void OnCharacterRevive(engine::Component* sender, const EventParam& data);
};

}  // namespace swarmbreak
