#pragma once
#include <vector>

#include "battle/SkillBase.h"
#include "engine/core/Entity.h"
#include "engine/templates/TemplateRef.h"

namespace swarmbreak {

// Throws a set of drills from the hero, each toward its own randomly chosen
// monster; the set lives until the next throw. The first throw comes at
// once, the later ones one interval after the throw before.
class DrillSkill : public SkillBase {
 public:
  void Update() override;
  void FindOpponent() override;
  // Ends the drills of the last throw and throws a fresh set.
  void CreateBullets() override;
  void LevelUpChange() override;

  // The drill of the current level; none beyond the authored list.
  const engine::Template* PrefabBullet() const;

  void ListAuthoringFaults(std::vector<std::string>& faults) const override;

  static void Fields(engine::FieldList<DrillSkill>& f);

  float timeRefresh = 5;
  std::vector<engine::TemplateRef> prefabBullets;  // one per level
  std::vector<engine::EntityRef> bullets;          // the drills of the current throw
  bool isFirstShoot = true;
};

}  // namespace swarmbreak
