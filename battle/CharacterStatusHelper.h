#pragma once
#include "battle/UnitStatus.h"

namespace swarmbreak {

// The stat formulas that turn a unit's base stats and the hero's run bonuses
// into the numbers the battle uses. Each takes the bonus it needs as a plain
// value, so the hero passes its skill container's ratios
// (`CalculateHitPoint(unitStatus, skillHandle.stats.HpRatio)`) and a weapon
// its per-level factor with its owner's ratio
// (`CalculateBulletScale(CurMultiplyScale, stats.BulletScaleRatio)`).
//
// Wherever a product becomes a whole number it is worked out in single
// precision and rounded to the nearest integer, halves to the even one.
class CharacterStatusHelper {
 public:
  // 2.5 -> 2, 3.5 -> 4, -2.5 -> -2.
  static int Nearest(float value);

  static int CalculateHitPoint(const UnitStatus& characterStatus, float hpRatio);
  static int CalculateDamage(float multiplyDamageBySkill, const UnitStatus& characterStatus, float attackRatio);
  static int CalculateCriticalChance(const UnitStatus& characterStatus, int criticalRate);
  static float CalculateCharacterMoveSpeed(const UnitStatus& characterStatus, float moveSpeedRatio);
  static float CalculateBulletMoveSpeed(float speedBase, float curMultiplySpeed, float bulletMoveSpeedRatio);
  static float CalculateBulletMoveTime(float moveTime, float curMultiplySpeed, float bulletMoveSpeedRatio);
  static float CalculateBulletScale(float curMultiplyScale, float bulletScaleRatio);
  // What the hero loses from a hit of `damage` with its damage reduction.
  static int CalculateDamageTaken(int damage, float reduceDamage);
};

}  // namespace swarmbreak
