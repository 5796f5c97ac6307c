#pragma once
#include "common/SkillEnums.h"

namespace swarmbreak {

class UnitBase;

// An attack after its critical roll: the damage it deals.
struct AttackDataProcessed {
  UnitBase* Owner = nullptr;
  int Damage = 0;
  bool IsCritical = false;
  SkillName skill = SkillName::NONE;
};

}  // namespace swarmbreak
