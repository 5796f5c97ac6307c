#pragma once
#include "common/SkillEnums.h"

namespace swarmbreak {

// The run bonuses of one hero, written by its passive skills and read by the
// stat formulas. Every bonus multiplies, so a reduction is a ratio below 1.
struct SkillStatus {
  float BulletMoveSpeedRatio = 1;
  float BulletScaleRatio = 1;
  float HpRatio = 1;
  int RegenPerSecond = 0;  // kept for a regeneration the battle does not run yet
  float AttackRatio = 1;
  float ReduceTimeCoolDown = 1;
  float ExtraTimeSkill = 1;  // kept for a skill-time bonus the battle does not run yet
  float MoveSpeedRatio = 1;
  int CriticalRate = 0;  // percent added to the critical chance
  float RangeCollectorRatio = 1;
  float ReduceDamage = 1;
  float BonusExp = 1;
  float BonusGold = 1;

  // Sets the bonus of `buff` from a passive's value `v` (1 + v for the ratios,
  // nearest(v) for the whole numbers). The value replaces what an earlier
  // level gave rather than adding to it. Buffs that are not a record entry
  // (a heal, the critical damage) leave the record alone.
  void SetBonus(BuffType buff, float v);

  bool operator==(const SkillStatus&) const = default;
};

}  // namespace swarmbreak
