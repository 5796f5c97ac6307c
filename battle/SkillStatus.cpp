/*
 * Routes each passive's value to the one field its buff drives. Fields are overwritten, so
 * repeating a call changes nothing.
 */
#include "battle/SkillStatus.h"

#include "battle/CharacterStatusHelper.h"

namespace swarmbreak {

void SkillStatus::SetBonus(BuffType buff, float v) {
  switch (buff) {
    // A value of 0.2 gives 1.2; a later 0.3 gives 1.3, not 1.5.
    case BuffType::MAGNET: RangeCollectorRatio = 1 + v; break;
    case BuffType::CRITICAL_RATE: CriticalRate = CharacterStatusHelper::Nearest(v); break;
    case BuffType::ATTACK_DAMAGE: AttackRatio = 1 + v; break;
    case BuffType::BULLET_SPEED: BulletMoveSpeedRatio = 1 + v; break;
    case BuffType::BULLET_SCALE: BulletScaleRatio = 1 + v; break;
    case BuffType::CHARACTER_SPEED: MoveSpeedRatio = 1 + v; break;
    case BuffType::HIT_POINT_MAX: HpRatio = 1 + v; break;
    case BuffType::RENGEN_PER_SECONDS: RegenPerSecond = CharacterStatusHelper::Nearest(v); break;
    // Shortening the cooldown takes a negative value: -0.1 gives 0.9.
    case BuffType::REDUCE_TIME_CD: ReduceTimeCoolDown = 1 + v; break;
    case BuffType::REDUCE_DAMAGE: ReduceDamage = 1 + v; break;
    case BuffType::EXP: BonusExp = 1 + v; break;
    case BuffType::EXTRA_TIME_SKILL: ExtraTimeSkill = 1 + v; break;
    case BuffType::GOLD: BonusGold = 1 + v; break;
    // SkillHandle spends a heal on the hero before it would get here.
    case BuffType::HEAL:
    case BuffType::CRITICAL_DAMAGE:
    case BuffType::NONE: break;
  }
}

}  // namespace swarmbreak
