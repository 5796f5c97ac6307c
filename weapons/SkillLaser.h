#pragma once
#include <vector>

#include "battle/SkillBase.h"
#include "engine/core/Entity.h"
#include "engine/templates/TemplateRef.h"

namespace engine {
class Rigidbody2D;
}

namespace swarmbreak {

// A drone trailing the hero on a spring that fires a beam at the nearest
// monster every interval; an evolved drone also sets a row of burning spots
// along the beam.
class SkillLaser : public SkillBase {
 public:
  void Init(MainCharacter* owner) override;
  void Update() override;
  void OnDisable() override;
  void LevelUp() override;
  void OnLevelupAnySkill(engine::Component* sender, const EventParam& data) override;
  void FindOpponent() override;
  void CreateBullets() override;

  // The beam of the current level; none beyond the authored list.
  const engine::Template* curPrefabLaser() const;
  engine::Entity* Drone() const;

  void ListAuthoringFaults(std::vector<std::string>& faults) const override;

  static void Fields(engine::FieldList<SkillLaser>& f);

  engine::TemplateRef prefabDrone;
  engine::Rigidbody2D* rigidFollow = nullptr;  // the hero's own body unless authored
  engine::EntityRef tfDrone;
  float bulletScaleReal = 1;
  std::vector<engine::TemplateRef> listPrefabLaser;
  float timeRefresh = 5;
  bool isEvoled = false;
  engine::TemplateRef prefabBurn;
  float distanceBurn = 1;
  int maxBurningCount = 8;

 private:
  void CreateDrone();
};

}  // namespace swarmbreak
