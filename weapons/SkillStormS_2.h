#pragma once
#include "engine/templates/TemplateRef.h"
#include "weapons/SkillStorm.h"

namespace swarmbreak {

// The evolved storm: it leaves a splash of lava where it passes, one every
// `timeIntervalTrail` seconds. Its storm is made afresh at every skill
// learned but never for straying.
class SkillStormS_2 : public SkillStorm {
 public:
  void Update() override;
  bool KeepsStormNear() const override { return false; }

  void ListAuthoringFaults(std::vector<std::string>& faults) const override;

  static void Fields(engine::FieldList<SkillStormS_2>& f);

  engine::TemplateRef prefabLavarPlash;
  float timeIntervalTrail = 1.5f;
  float timeRefresh = 5;
};

}  // namespace swarmbreak
