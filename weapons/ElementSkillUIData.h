#pragma once
#include "common/SkillEnums.h"

namespace swarmbreak {

// A skill the treasure chest raised, and the level it stands at after it.
struct ElementSkillUIData {
  SkillName skillName = SkillName::NONE;
  int level = 0;

  ElementSkillUIData() = default;
  ElementSkillUIData(SkillName skill, int levelAfter) : skillName(skill), level(levelAfter) {}

  bool operator==(const ElementSkillUIData&) const = default;
};

}  // namespace swarmbreak
