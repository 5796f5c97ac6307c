#pragma once
#include <string>

#include "common/ItemEnums.h"
#include "common/SkillEnums.h"
#include "engine/templates/FieldList.h"
#include "progression/BaseScriptObject.h"

namespace swarmbreak {

// A bonus of an equipment item that unlocks from a rarity upward.
struct GradeSkillData : BaseScriptObject {
  GradeSkill gradeSkill = GradeSkill::NONE;
  SkillName bonusSkill = SkillName::NONE;  // for LEARN_ONE_SKILL
  Rarity rarity = Rarity::Common;
  std::string descriptions;
  float value = 0;

  static void Fields(engine::FieldList<GradeSkillData>& f) {
    f.Include<BaseScriptObject>()
        .Field("gradeSkill", &GradeSkillData::gradeSkill)
        .Field("bonusSkill", &GradeSkillData::bonusSkill)
        .Field("rarity", &GradeSkillData::rarity)
        .Field("descriptions", &GradeSkillData::descriptions)
        .Field("value", &GradeSkillData::value);
  }
};

}  // namespace swarmbreak
