/*
 * Counts the level of a learned bonus and looks up that level's value in an authored list.
 */
#include "battle/PassiveSkill.h"

#include "engine/core/Entity.h"
#include "engine/core/Log.h"

namespace swarmbreak {

void PassiveSkill::Fields(engine::FieldList<PassiveSkill>& f) {
  f.Field("skillName", &PassiveSkill::skillName)
      .Field("buffType", &PassiveSkill::buffType)
      .Field("bonusValues", &PassiveSkill::bonusValues)
      .Field("levelMax", &PassiveSkill::levelMax);
}

float PassiveSkill::GetBuffValue() const {
  // Level 0 must leave here, since the lookup below would index -1; an empty list has no first
  // entry to fall back on.
  if (curLevel <= 0 || bonusValues.empty()) return 0;
  if (static_cast<int>(bonusValues.size()) < curLevel) return bonusValues.front();
  return bonusValues[curLevel - 1];
}

void PassiveSkill::LevelUp() {
  if (curLevel >= levelMax) {
    engine::Log::Info("Max Level");
    return;
  }
  ++curLevel;
}

void PassiveSkill::SetDisable() { entity().SetActive(false); }

}  // namespace swarmbreak
