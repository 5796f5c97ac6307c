#pragma once
#include "common/SkillEnums.h"

namespace swarmbreak {

class UnitBase;

// One attack before it is resolved: who strikes, how hard and with which skill.
struct AttackData {
  UnitBase* Owner = nullptr;
  int attack = 0;
  int criticalChance = 0;  // percent
  float criticalDamage = 0;
  SkillName skill = SkillName::NONE;
};

}  // namespace swarmbreak
