#pragma once
#include <vector>

#include "battle/SkillBase.h"
#include "engine/templates/TemplateRef.h"

namespace engine {
class Entity;
}

namespace swarmbreak {

// A field around the hero that hurts every monster inside it twice a second
// (its tag does it). Each level brings its own field, sized by the bullet
// scale; it is made afresh at every level gained and on revival, and gone
// while the hero lies dead.
class GravityFieldSkill : public SkillBase {
 public:
  void OnEnable() override;
  void OnDisable() override;
  void LevelUpChange() override;

  void CreateField();
  void RemoveField();

  void ListAuthoringFaults(std::vector<std::string>& faults) const override;

  static void Fields(engine::FieldList<GravityFieldSkill>& f);

  std::vector<engine::TemplateRef> ListPrefabGravityField;
  engine::Entity* currGravityField = nullptr;

 private:
  void OnCharacterDie(engine::Component* sender, const EventParam& data);
  void OnCharacterRevive(engine::Component* sender, const EventParam& data);
};

}  // namespace swarmbreak
