#pragma once
#include <vector>

#include "battle/SkillBase.h"
#include "engine/core/Entity.h"
#include "engine/templates/TemplateRef.h"

namespace swarmbreak {

// Sets up a ballista near the hero at every level gained; each stands for
// `balistaLifeTime` seconds and shoots on its own while it stands.
class SkillBalista : public SkillBase {
 public:
  void LevelUpChange() override;

  void ListAuthoringFaults(std::vector<std::string>& faults) const override;

  static void Fields(engine::FieldList<SkillBalista>& f);

  engine::TemplateRef prefabBalista;
  float balistaLifeTime = 8;
  std::vector<engine::EntityRef> listBalista;  // the ballistas standing

 private:
  void TakeDown(engine::EntityRef balista);
};

}  // namespace swarmbreak
