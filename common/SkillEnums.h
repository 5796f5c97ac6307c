/*
 * Numbers the skills and the kinds of bonus that go with them, each list kept in one X-macro that
 * SWARMBREAK_ENUM turns into a type. The values are written out rather than left to position, so a
 * member can be added in any row without shifting the others. SkillType and GroupSkill are made
 * from the same list: a member added there appears in both, with the same number.
 */
#pragma once
#include "common/EnumText.h"

namespace swarmbreak {

// Every skill a hero can hold in a run. The numbers are stored in the profile and
// in the skill records, so they never change; 11, 12 and 103 are not used.
#define SWARMBREAK_SKILL_NAME_MEMBERS(X)                                                    \
  X(NONE, 0)                                                                                \
  /* base weapons */                                                                        \
  X(PISTOL, 1) X(CHAIN_LIGHTNING, 2) X(BALL, 3) X(DRILL, 4) X(DANCING_SWORD, 5)             \
  X(GRAVITY_FIELD, 6) X(GRENADE_LAUNCHER, 7) X(BOOMERANG, 8) X(BOTTLE_GAS, 9) X(KNIFE, 10)  \
  X(BRICKS, 13) X(SHOTGUN, 14) X(SWORD, 15) X(L_KATANA, 16) X(YOYO, 17)                     \
  /* passive bonuses */                                                                     \
  X(EXP_BONUS, 51) X(DAMAGE_BONUS, 52) X(BULLET_SPEED_BONUS, 53) X(BULLET_RANGE_BONUS, 54)  \
  X(HP_MAX_BONUS, 55) X(RENGEN_BONUS, 56) X(COOLDOWN_BONUS, 57) X(GOLD_BONUS, 58)           \
  X(MAGNET_RANGE_BONUS, 59) X(DEFENSE_BONUS, 60) X(ARM_ARMOR, 61) X(SNEAKERS, 62)           \
  X(DEFAULT_MEAT, 100)                                                                      \
  /* evolved forms */                                                                       \
  X(PISTOL_S, 101) X(KNIFE_S, 102) X(CHAIN_LIGHTNING_S, 104) X(BALL_S, 105) X(DRILL_S, 106) \
  X(DANCING_SWORD_S, 107) X(GRAVITY_FIELD_S, 108) X(GRENADE_LAUNCHER_S, 109)                \
  X(BOOMERANG_S, 110) X(BOTTLE_GAS_S, 111) X(BRICKS_S, 112) X(SHOTGUN_S, 113)               \
  X(SWORD_S, 114) X(YOYO_S, 115)                                                            \
  /* later weapons and their forms */                                                       \
  X(SONIC_BOOM, 116) X(SONIC_BOOM_S, 117) X(STORM, 118) X(STORM_S, 119) X(LASER, 120)       \
  X(LASER_S, 121) X(RAIN_ICE, 122) X(RAIN_FIRE, 123) X(MEGA_METEOR, 124) X(BALISTA, 125)    \
  X(BALISTA_S, 126) X(CLAW, 127) X(CLAW_S, 128) X(LASER_S_2, 129) X(STORM_S_TICK, 130)      \
  X(FIRE_BALL, 131) X(L_KATANA_S, 132)
// The number of an evolved form can't be worked out from its base weapon. PISTOL 1 and PISTOL_S
// 101 are 100 apart, but KNIFE 10 goes with KNIFE_S 102 and L_KATANA 16 with L_KATANA_S 132, so a
// pairing has to be looked up by name. Nor do the ranges sort the skills cleanly: from 116 on,
// base weapons and evolved forms are mixed, as with LASER 120 and LASER_S 121. A further skill
// takes a number from 133 up.
SWARMBREAK_ENUM(SkillName, SWARMBREAK_SKILL_NAME_MEMBERS)
#undef SWARMBREAK_SKILL_NAME_MEMBERS

#define SWARMBREAK_SKILL_TYPE_MEMBERS(X) X(NONE, 0) X(PASSIVE, 1) X(ACTIVE, 2)
SWARMBREAK_ENUM(SkillType, SWARMBREAK_SKILL_TYPE_MEMBERS)
SWARMBREAK_ENUM(GroupSkill, SWARMBREAK_SKILL_TYPE_MEMBERS)
#undef SWARMBREAK_SKILL_TYPE_MEMBERS

// What a passive skill or a pick-up raises.
#define SWARMBREAK_BUFF_TYPE_MEMBERS(X)                                                            \
  X(NONE, 0) X(MAGNET, 1) X(CRITICAL_RATE, 2) X(ATTACK_DAMAGE, 3) X(BULLET_SPEED, 4)               \
  X(BULLET_SCALE, 5) X(CHARACTER_SPEED, 6) X(HIT_POINT_MAX, 7) X(RENGEN_PER_SECONDS, 8)            \
  X(REDUCE_TIME_CD, 9) X(HEAL, 10) X(REDUCE_DAMAGE, 11) X(EXP, 12) X(EXTRA_TIME_SKILL, 13)         \
  X(CRITICAL_DAMAGE, 14) X(GOLD, 15)
SWARMBREAK_ENUM(BuffType, SWARMBREAK_BUFF_TYPE_MEMBERS)
#undef SWARMBREAK_BUFF_TYPE_MEMBERS

// The bonus an equipment item unlocks with its rarity.
#define SWARMBREAK_GRADE_SKILL_MEMBERS(X)                                                \
  X(NONE, 0) X(INCREASE_HP, 1) X(INCREASE_ATK, 2) X(INCREASE_CRIT_RATE, 3)               \
  X(INCREASE_CRIT_DAMAGE, 4) X(INCREASE_DEFENSE, 5) X(INCREASE_MOVE_SPEED, 6)            \
  X(INCREASE_COOL_DOWN, 7) X(LEARN_ONE_SKILL, 50)
SWARMBREAK_ENUM(GradeSkill, SWARMBREAK_GRADE_SKILL_MEMBERS)
#undef SWARMBREAK_GRADE_SKILL_MEMBERS

}  // namespace swarmbreak
