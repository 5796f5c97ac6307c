/*
 * Numbers the sound effects and the music loops as two separate lists, so the same number means
 * different things in each: 0 is UI_BUTTON_CLICK in one and MUSIC_BG_1 in the other.
 */
#pragma once
#include "common/EnumText.h"

namespace swarmbreak {

// Interface sounds below 100, battle sounds from 100.
#define SWARMBREAK_SOUND_TYPE_MEMBERS(X)                                                          \
  X(UI_BUTTON_CLICK, 0) X(UI_BUTTON_CLICK2, 1) X(UI_OPEN_LOADING, 2) X(UI_OPEN_POPUP, 3)         \
  X(UI_UPGRADE_SUCCESS, 4) X(UI_FAIL, 5)                                                          \
  X(ALERT, 100) X(SOUND_PICKUP, 101) X(SOUND_LEVELUP, 102) X(SKILL_GRANDE_SHOOT, 103)             \
  X(SKILL_PISTOL_SHOOT, 104) X(SKILL_AWP, 105) X(SKILL_AWP_S, 106) X(SKILL_CLAW, 107)             \
  X(SKILL_CLAW_S, 108) X(SKILL_CROSSBOW, 109) X(SKILL_CROSSBOW_S, 110) X(SKILL_DRONE_LASER, 111)  \
  X(SKILL_KATANA, 112) X(SKILL_KATANA_S, 113) X(SKILL_QUAKE, 114) X(SKILL_SATELLITE, 115)         \
  X(SKILL_SATELLITE_S, 116) X(SKILL_SWORD, 117) X(SKILL_SWORD_S, 118)
// There is no NONE member. Zero is UI_BUTTON_CLICK, so a zero-initialised SOUND_TYPE names a real
// sound and can't stand for silence.
SWARMBREAK_ENUM(SOUND_TYPE, SWARMBREAK_SOUND_TYPE_MEMBERS)
#undef SWARMBREAK_SOUND_TYPE_MEMBERS

// The two music loops: home and battle.
#define SWARMBREAK_MUSIC_BG_MEMBERS(X) X(MUSIC_BG_1, 0) X(MUSIC_BG_2, 1)
SWARMBREAK_ENUM(MUSIC_BG, SWARMBREAK_MUSIC_BG_MEMBERS)
#undef SWARMBREAK_MUSIC_BG_MEMBERS

}  // namespace swarmbreak
