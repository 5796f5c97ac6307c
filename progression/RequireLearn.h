#pragma once
#include "common/SkillEnums.h"
#include "engine/templates/FieldList.h"

namespace swarmbreak {

// A prerequisite of a skill offer: another skill at a level.
struct RequireLearn {
  SkillName requireSkill = SkillName::NONE;
  int requirelevel = 1;

  static void Fields(engine::FieldList<RequireLearn>& f) {
    f.Field("requireSkill", &RequireLearn::requireSkill).Field("requirelevel", &RequireLearn::requirelevel);
  }
};

}  // namespace swarmbreak
