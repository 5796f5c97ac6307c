#pragma once
#include <vector>

#include "common/SkillEnums.h"
#include "engine/templates/FieldList.h"
#include "progression/GradeSkillData.h"
#include "progression/ItemBagData.h"

namespace swarmbreak {

// A bag item that can be worn.
struct EquipmentData : ItemBagData {
  bool isSuper = false;  // never drawn when a draw leaves super items out
  int hpBase = 0;
  int atkBase = 0;
  SkillName passiveSkill = SkillName::NONE;  // the skill a run starts with while worn
  std::vector<GradeSkillData> gradeSkills;

  static void Fields(engine::FieldList<EquipmentData>& f) {
    f.Include<ItemBagData>()
        .Field("isSuper", &EquipmentData::isSuper)
        .Field("hpBase", &EquipmentData::hpBase)
        .Field("atkBase", &EquipmentData::atkBase)
        .Field("passiveSkill", &EquipmentData::passiveSkill)
        .Field("gradeSkills", &EquipmentData::gradeSkills);
  }
};

}  // namespace swarmbreak
