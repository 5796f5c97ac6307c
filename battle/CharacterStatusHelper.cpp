/*
 * Turns base stats and bonus factors into battle numbers, without any state of its own. The
 * whole-number results that come from a product pass through Nearest, so hit points, damage dealt
 * and damage taken share one rounding rule; the speed, time and scale formulas stay in floating
 * point.
 */
#include "battle/CharacterStatusHelper.h"

#include <cmath>

namespace swarmbreak {

int CharacterStatusHelper::Nearest(float value) {
  const float below = std::floor(value);
  const float fraction = value - below;
  // For a negative odd number fmod gives -1, so the test is against 0 and not 1: -2.5 has floor
  // -3, which is odd, and goes up to -2.
  const bool belowIsOdd = std::fmod(below, 2.0f) != 0;
  return static_cast<int>(fraction > 0.5f || (fraction == 0.5f && belowIsOdd) ? below + 1 : below);
}

int CharacterStatusHelper::CalculateHitPoint(const UnitStatus& characterStatus, float hpRatio) {
  return Nearest(hpRatio * static_cast<float>(characterStatus.HitPoint));
}

int CharacterStatusHelper::CalculateDamage(float multiplyDamageBySkill, const UnitStatus& characterStatus,
                                           float attackRatio) {
  const float attack = attackRatio * static_cast<float>(characterStatus.Attack);
  // Rounded only once, after both factors: attack 15 at ratio 1.5 and skill factor 2 gives 45,
  // where rounding 22.5 first would give 44.
  return Nearest(attack * multiplyDamageBySkill);
}

int CharacterStatusHelper::CalculateCriticalChance(const UnitStatus& characterStatus, int criticalRate) {
  // The bonus is added in percentage points and not capped here: 5 and 10 make 15.
  return characterStatus.CriticalChance + criticalRate;
}

float CharacterStatusHelper::CalculateCharacterMoveSpeed(const UnitStatus& characterStatus, float moveSpeedRatio) {
  return characterStatus.MoveSpeed * moveSpeedRatio;
}

float CharacterStatusHelper::CalculateBulletMoveSpeed(float speedBase, float curMultiplySpeed,
                                                      float bulletMoveSpeedRatio) {
  return curMultiplySpeed * speedBase * bulletMoveSpeedRatio;
}

float CharacterStatusHelper::CalculateBulletMoveTime(float moveTime, float curMultiplySpeed,
                                                     float bulletMoveSpeedRatio) {
  // Time is divided by the factors that multiply the speed, so a faster bullet covers the same
  // distance: speed 4 for 3 seconds with factors 2 and 1.5 becomes speed 12 for 1 second. Neither
  // factor may be 0.
  return moveTime / curMultiplySpeed / bulletMoveSpeedRatio;
}

float CharacterStatusHelper::CalculateBulletScale(float curMultiplyScale, float bulletScaleRatio) {
  return curMultiplyScale * bulletScaleRatio;
}

int CharacterStatusHelper::CalculateDamageTaken(int damage, float reduceDamage) {
  // The factor is the share of damage that still gets through, not the share taken off: 0.75 turns
  // a hit of 20 into 15, and 1 means no reduction.
  return Nearest(reduceDamage * static_cast<float>(damage));
}

}  // namespace swarmbreak
