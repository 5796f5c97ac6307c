#pragma once
#include <string>
#include <vector>

#include "common/SkillEnums.h"
#include "engine/templates/FieldList.h"
#include "progression/BaseScriptObject.h"
#include "progression/RequireLearn.h"

namespace swarmbreak {

// A skill offered during a run: a weapon (ACTIVE) or a bonus (PASSIVE).
// Sprites are held by their atlas name.
struct SkillData : BaseScriptObject {
  std::string spriteIcon;
  SkillName type = SkillName::NONE;
  GroupSkill group = GroupSkill::NONE;
  int maxLevel = 5;
  std::string nameSkill;
  std::vector<RequireLearn> requireLearns;
  bool evolved = false;
  // For an evolution: the weapons it replaces when learned.
  std::vector<SkillName> originSkills;
  // One text term per level: entry i tells what learning level i + 1 gives.
  std::vector<std::string> descriptionsLevelup;

  static void Fields(engine::FieldList<SkillData>& f) {
    f.Include<BaseScriptObject>()
        .Field("spriteIcon", &SkillData::spriteIcon)
        .Field("type", &SkillData::type)
        .Field("group", &SkillData::group)
        .Field("maxLevel", &SkillData::maxLevel)
        .Field("nameSkill", &SkillData::nameSkill)
        .Field("requireLearns", &SkillData::requireLearns)
        .Field("evolved", &SkillData::evolved)
        .Field("originSkills", &SkillData::originSkills)
        .Field("descriptionsLevelup", &SkillData::descriptionsLevelup);
  }
};

}  // namespace swarmbreak
