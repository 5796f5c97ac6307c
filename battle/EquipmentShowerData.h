#pragma once
#include <string>

#include "common/SkillEnums.h"
#include "engine/templates/FieldList.h"

namespace swarmbreak {

// How the hero holds one weapon: the animation it swings with and how the
// held model follows the stick.
struct EquipmentShowerData {
  bool isIk = false;    // aims by moving the model's target bone
  bool isFlip = false;  // the whole model mirrors when the hero turns
  SkillName skill = SkillName::NONE;
  std::string animName;
  std::string nameBoneFlip;  // the bone mirrored when the hero turns (aiming weapons)

  static void Fields(engine::FieldList<EquipmentShowerData>& f) {
    f.Field("isIk", &EquipmentShowerData::isIk)
        .Field("isFlip", &EquipmentShowerData::isFlip)
        .Field("skill", &EquipmentShowerData::skill)
        .Field("animName", &EquipmentShowerData::animName)
        .Field("nameBoneFlip", &EquipmentShowerData::nameBoneFlip);
  }
};

}  // namespace swarmbreak
