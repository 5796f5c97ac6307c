#pragma once
#include <limits>

#include "battle/SkillBase.h"
#include "engine/templates/TemplateRef.h"

namespace swarmbreak {

// An area burst: every interval, a stack of bursts goes off at the hero at
// once, as many as the level's count.
class SkillDoctorStrange : public SkillBase {
 public:
  void Update() override;
  void CreateBullets() override;

  void ListAuthoringFaults(std::vector<std::string>& faults) const override;

  static void Fields(engine::FieldList<SkillDoctorStrange>& f);

  engine::TemplateRef prefabAoe;
  float timeRefresh = -std::numeric_limits<float>::infinity();
};

}  // namespace swarmbreak
