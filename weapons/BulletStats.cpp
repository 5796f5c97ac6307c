/*
 * Collects a skill's own level factor and its container's ratio and passes both to
 * CharacterStatusHelper, which does the arithmetic. Nothing is stored, so each call reflects the
 * skill's current values.
 */
#include "weapons/BulletStats.h"

#include "battle/CharacterStatusHelper.h"
#include "battle/SkillBase.h"
#include "battle/SkillHandle.h"

namespace swarmbreak {
namespace {
float SpeedRatio(const SkillBase& skill) {
  return skill.skillHandle ? skill.skillHandle->stats.BulletMoveSpeedRatio : 1;
}
float ScaleRatio(const SkillBase& skill) { return skill.skillHandle ? skill.skillHandle->stats.BulletScaleRatio : 1; }
}  // namespace

float BulletStats::MoveSpeed(float speedBase, const SkillBase& skill) {
  return CharacterStatusHelper::CalculateBulletMoveSpeed(speedBase, skill.CurMultiplySpeed(), SpeedRatio(skill));
}

float BulletStats::MoveTime(float moveTime, const SkillBase& skill) {
  return CharacterStatusHelper::CalculateBulletMoveTime(moveTime, skill.CurMultiplySpeed(), SpeedRatio(skill));
}

// Takes no base value: the result is a multiplier, which BulletBase applies to the scale its shot
// came out with.
float BulletStats::Scale(const SkillBase& skill) {
  return CharacterStatusHelper::CalculateBulletScale(skill.CurMultiplyScale(), ScaleRatio(skill));
}

}  // namespace swarmbreak
